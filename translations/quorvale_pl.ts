<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Accessibility</name>
    <message>
        <source>red dot</source>
        <translation>czerwona kropka</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>zielony romb</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>niebieski pierścień</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>żółta gwiazda</translation>
    </message>
    <message>
        <source>purple cross</source>
        <translation>fioletowy krzyż</translation>
    </message>
    <message>
        <source>sky blue bar</source>
        <translation>błękitny pasek</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Premia: %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>group of %1, 1 point</source>
        <translation>grupa %1, 1 punkt</translation>
    </message>
    <message>
        <source>group of %1, %2 points</source>
        <translation>grupa %1, punkty: %2</translation>
    </message>
    <message>
        <source>Quorvale: clear the board, one colour at a time. Click New game to start</source>
        <translation>Quorvale: wyczyść planszę, kolor po kolorze. Kliknij Nowa gra, aby zacząć</translation>
    </message>
    <message>
        <source>GAME OVER, final score %1</source>
        <translation>KONIEC GRY, wynik końcowy %1</translation>
    </message>
</context>
<context>
    <name>BoardLine</name>
    <message>
        <source>Board %1</source>
        <translation>Plansza %1</translation>
    </message>
    <message>
        <source>proven %1</source>
        <translation>dowiedzione: %1</translation>
    </message>
    <message>
        <source>Board %1, played again from a result code, which proves %2 points.</source>
        <translation>Plansza %1 odtworzona z kodu wyniku, który dowodzi %2 punktów.</translation>
    </message>
    <message>
        <source>par %1: %2</source>
        <translation>par %1: %2</translation>
    </message>
    <message>
        <source>Board %1, par %2. Your score against par: %3.</source>
        <translation>Plansza %1, par %2. Twój wynik względem paru: %3.</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source>Board %1, par %2.</source>
        <translation>Plansza %1, par %2.</translation>
    </message>
    <message>
        <source>par …</source>
        <translation>par …</translation>
    </message>
    <message>
        <source>Board %1.</source>
        <translation>Plansza %1.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cursor left</source>
        <translation>Kursor w lewo</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Kursor w prawo</translation>
    </message>
    <message>
        <source>Cursor up</source>
        <translation>Kursor w górę</translation>
    </message>
    <message>
        <source>Cursor down</source>
        <translation>Kursor w dół</translation>
    </message>
    <message>
        <source>Remove the group</source>
        <translation>Usuń grupę</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Cofnij wszystko</translation>
    </message>
    <message>
        <source>Redo all</source>
        <translation>Ponów wszystko</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Continue the saved game</source>
        <translation>Kontynuuj zapisaną grę</translation>
    </message>
    <message>
        <source>Play this board again</source>
        <translation>Zagraj tę planszę jeszcze raz</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Numer planszy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>Use a hint? This game will then not be recorded.</source>
        <translation>Użyć podpowiedzi? Ta gra nie zostanie wtedy zapisana.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no program to show it was found.
Open it in a web browser yourself:
%1</source>
        <translation>Nie udało się otworzyć strony pomocy: nie znaleziono programu, który by ją wyświetlił.
Otwórz ją samodzielnie w przeglądarce:
%1</translation>
    </message>
    <message>
        <source>This ends your unfinished game. Start a new one?</source>
        <translation>To zakończy twoją niedokończoną grę. Zacząć nową?</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Zwykły rozmiar</translation>
    </message>
    <message>
        <source>Today&apos;s board</source>
        <translation>Plansza dnia</translation>
    </message>
    <message>
        <source>Copy the result</source>
        <translation>Kopiuj wynik</translation>
    </message>
    <message>
        <source>Play a result code</source>
        <translation>Odtwórz kod wyniku</translation>
    </message>
    <message>
        <source>%1: today&apos;s board</source>
        <translation>%1: plansza dnia</translation>
    </message>
    <message>
        <source>The help page %1 cannot be shown: it is not a readable file of at most 1 MiB.</source>
        <translation>Nie można pokazać strony pomocy %1: nie jest to czytelny plik o rozmiarze najwyżej 1 MiB.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>easy</source>
        <translation>łatwy</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalny</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>trudny</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>ekspert</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>GAME OVER</source>
        <translation>KONIEC GRY</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>WYNIK</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>PREMIA</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>%1</source>
        <comment>a picture that failed to load: %1 the failure, %2 its file</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a sound that failed to load: %1 the failure, %2 the error, %3 the file</comment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>the sound that failed to start: %1 the failure, %2 the error</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>plik lub jego folder jest tylko do odczytu</translation>
    </message>
    <message>
        <source>%1 was damaged and has been set aside as %2.</source>
        <translation>Plik %1 był uszkodzony i odłożono go jako %2.</translation>
    </message>
    <message>
        <source>The new record could not be stored in %1: %2. Play goes on.</source>
        <translation>Nowego rekordu nie udało się zapisać w %1: %2. Gra toczy się dalej.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. Play goes on; the next save tries again.</source>
        <translation>Nie udało się zapisać %1: %2. Gra toczy się dalej; następny zapis spróbuje ponownie.</translation>
    </message>
    <message>
        <source>%1 could not be saved as the game closed: %2.</source>
        <translation>Nie udało się zapisać %1 przy zamykaniu gry: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>its permissions do not allow reading it</source>
        <translation>uprawnienia nie pozwalają go odczytać</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. It is kept as it is; play goes on without it.</source>
        <translation>Nie udało się odczytać %1: %2. Plik pozostaje bez zmian; gra toczy się dalej bez niego.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>a link that leads nowhere</source>
        <translation>dowiązanie prowadzące donikąd</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>dowiązanie do potoku nazwanego</translation>
    </message>
    <message>
        <source>a link to a device</source>
        <translation>dowiązanie do urządzenia</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>dowiązanie do folderu</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>dowiązanie do gniazda</translation>
    </message>
    <message>
        <source>a link to something that is no file</source>
        <translation>dowiązanie do czegoś, co nie jest plikiem</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>potok nazwany</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>something that is no file</source>
        <translation>coś, co nie jest plikiem</translation>
    </message>
    <message>
        <source>Quorvale cannot keep its lock in this folder: %1 there is not a file but %2. Nothing has been changed. Move it out of the way and start Quorvale again.</source>
        <translation>Quorvale nie może założyć blokady w tym folderze: %1 nie jest tam plikiem, lecz to %2. Nic nie zostało zmienione. Usuń to z drogi i uruchom Quorvale ponownie.</translation>
    </message>
    <message>
        <source>Quorvale may be running on %1 with this folder. Start anyway?</source>
        <translation>Quorvale może działać na %1 z tym folderem. Uruchomić mimo to?</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>File I/O error...</source>
        <translation>Błąd pliku...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>undo overloading... Please, report to e-mail</source>
        <translation>przepełnienie cofania... Prosimy zgłosić przez e-mail</translation>
    </message>
    <message>
        <source>!!!!!!!It is impossible!!!!!!!!</source>
        <translation>!!!!!!!To niemożliwe!!!!!!!!</translation>
    </message>
</context>
<context>
    <name>Gamepad</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>Wciśnięcie lewej gałki</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Wciśnięcie prawej gałki</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Lewy bumper</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Prawy bumper</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Krzyżak w górę</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Krzyżak w dół</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Krzyżak w lewo</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Krzyżak w prawo</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Paddle 1</source>
        <translation>Łopatka 1</translation>
    </message>
    <message>
        <source>Paddle 2</source>
        <translation>Łopatka 2</translation>
    </message>
    <message>
        <source>Paddle 3</source>
        <translation>Łopatka 3</translation>
    </message>
    <message>
        <source>Paddle 4</source>
        <translation>Łopatka 4</translation>
    </message>
    <message>
        <source>Touchpad press</source>
        <translation>Wciśnięcie panelu dotykowego</translation>
    </message>
    <message>
        <source>Left trigger</source>
        <translation>Lewy spust</translation>
    </message>
    <message>
        <source>Right trigger</source>
        <translation>Prawy spust</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>This key already belongs to &quot;%1&quot;.</source>
        <translation>Ten klawisz należy już do „%1”.</translation>
    </message>
    <message>
        <source>A command has two keys at most.</source>
        <translation>Polecenie może mieć najwyżej dwa klawisze.</translation>
    </message>
    <message>
        <source>This key cannot be used.</source>
        <translation>Tego klawisza nie można użyć.</translation>
    </message>
    <message>
        <source>The keys could not be saved; they hold until the game is closed.</source>
        <translation>Nie udało się zapisać klawiszy; obowiązują do zamknięcia gry.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Gra na planszy</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Okna</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Commands and their keys</source>
        <translation>Polecenia i ich klawisze</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalnie</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Szybkość animacji</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>Większy kontrast</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Klawisze…</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Szybkość animacji:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>First key</source>
        <translation>Pierwszy klawisz</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Drugi klawisz</translation>
    </message>
    <message>
        <source>New key</source>
        <translation>Nowy klawisz</translation>
    </message>
    <message>
        <source>New key:</source>
        <translation>Nowy klawisz:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Choose a command in the list first.</source>
        <translation>Najpierw wybierz polecenie z listy.</translation>
    </message>
    <message>
        <source>Key changed.</source>
        <translation>Klawisz zmieniony.</translation>
    </message>
    <message>
        <source>Key added.</source>
        <translation>Klawisz dodany.</translation>
    </message>
    <message>
        <source>Key cleared.</source>
        <translation>Klawisz usunięty.</translation>
    </message>
    <message>
        <source>The game&apos;s own keys are back.</source>
        <translation>Przywrócono domyślne klawisze gry.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Keep the sound settings</source>
        <translation>Zachowaj ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Głośność efektów</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Głośność tła</translation>
    </message>
    <message>
        <source>Effects volume:</source>
        <translation>Głośność efektów:</translation>
    </message>
    <message>
        <source>Background volume:</source>
        <translation>Głośność tła:</translation>
    </message>
    <message>
        <source>Gamepad button</source>
        <translation>Przycisk pada</translation>
    </message>
    <message>
        <source>New gamepad button</source>
        <translation>Nowy przycisk pada</translation>
    </message>
    <message>
        <source>New gamepad button:</source>
        <translation>Nowy przycisk pada:</translation>
    </message>
    <message>
        <source>Change button</source>
        <translation>Zmień przycisk</translation>
    </message>
    <message>
        <source>Clear button</source>
        <translation>Usuń przycisk</translation>
    </message>
    <message>
        <source>Button changed.</source>
        <translation>Przycisk zmieniony.</translation>
    </message>
    <message>
        <source>Button cleared.</source>
        <translation>Przycisk usunięty.</translation>
    </message>
    <message>
        <source>This button already belongs to &quot;%1&quot;.</source>
        <translation>Ten przycisk należy już do „%1”.</translation>
    </message>
    <message>
        <source>The buttons could not be saved; they hold until the game is closed.</source>
        <translation>Nie udało się zapisać przycisków; obowiązują do zamknięcia gry.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Neither HOME nor XDG_DATA_HOME names a folder where the game could keep your options and records.</source>
        <translation>Ani HOME, ani XDG_DATA_HOME nie wskazuje folderu, w którym gra mogłaby przechowywać twoje ustawienia i rekordy.</translation>
    </message>
    <message>
        <source>The folder where the game keeps your options and records cannot be created or written to:
%1
Check that it is yours and that the disk has room.</source>
        <translation>Nie można utworzyć folderu, w którym gra przechowuje twoje ustawienia i rekordy, ani w nim zapisywać:
%1
Sprawdź, czy należy do ciebie i czy na dysku jest miejsce.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds are missing from:
%1
Install the game again.</source>
        <translation>Brakuje obrazków i dźwięków gry w folderze:
%1
Zainstaluj grę ponownie.</translation>
    </message>
    <message>
        <source>The game could not be prepared to start.</source>
        <translation>Nie udało się przygotować gry do uruchomienia.</translation>
    </message>
    <message>
        <source>Quorvale cannot start</source>
        <translation>Nie można uruchomić Quorvale</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quorvale is already running.</source>
        <translation>Quorvale jest już uruchomiona.</translation>
    </message>
</context>
<context>
    <name>ResultCodes</name>
    <message>
        <source>This is not a Quorvale result code.</source>
        <translation>To nie jest kod wyniku Quorvale.</translation>
    </message>
    <message>
        <source>This code is from another version of Quorvale.</source>
        <translation>Ten kod pochodzi z innej wersji Quorvale.</translation>
    </message>
    <message>
        <source>This code is damaged.</source>
        <translation>Ten kod jest uszkodzony.</translation>
    </message>
    <message>
        <source>This code has been altered: it is not a game the rules allow.</source>
        <translation>Ten kod zmieniono: zasady nie pozwalają na taką grę.</translation>
    </message>
    <message>
        <source>Result code</source>
        <translation>Kod wyniku</translation>
    </message>
    <message>
        <source>There is no finished game to copy.</source>
        <translation>Nie ma ukończonej gry do skopiowania.</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>skopiowano</translation>
    </message>
    <message>
        <source>The result line was copied.</source>
        <translation>Skopiowano wiersz z wynikiem.</translation>
    </message>
    <message>
        <source>The clipboard holds no result code.</source>
        <translation>Schowek nie zawiera kodu wyniku.</translation>
    </message>
</context>
<context>
    <name>SavedGameKeeper</name>
    <message>
        <source>C or a click here: continue, %1 points</source>
        <translation>C lub kliknięcie tutaj: kontynuuj, %1 pkt</translation>
    </message>
    <message>
        <source>A click here: continue, %1 points</source>
        <translation>Kliknięcie tutaj: kontynuuj, %1 pkt</translation>
    </message>
    <message>
        <source>%1 or a click here: continue, %2 points</source>
        <translation>%1 lub kliknięcie tutaj: kontynuuj, %2 pkt</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No errors</source>
        <translation>brak błędów</translation>
    </message>
    <message>
        <source>Cannot call this command after FSOUND_Init.  Call FSOUND_Close first</source>
        <translation>tego polecenia nie można wywołać po FSOUND_Init.  Najpierw wywołaj FSOUND_Close</translation>
    </message>
    <message>
        <source>This command failed because FSOUND_Init was not called</source>
        <translation>polecenie nie powiodło się, bo nie wywołano FSOUND_Init</translation>
    </message>
    <message>
        <source>Error initializing output device</source>
        <translation>błąd inicjalizacji urządzenia wyjściowego</translation>
    </message>
    <message>
        <source>The output device is already in use and cannot be reused</source>
        <translation>urządzenie wyjściowe jest już zajęte</translation>
    </message>
    <message>
        <source>Playing the sound failed</source>
        <translation>nie udało się odtworzyć dźwięku</translation>
    </message>
    <message>
        <source>Soundcard does not support the features needed for this soundsystem (16bit stereo output)</source>
        <translation>karta dźwiękowa nie obsługuje wymaganych funkcji (16-bitowe stereo)</translation>
    </message>
    <message>
        <source>Error setting cooperative level for hardware</source>
        <translation>błąd ustawiania poziomu współpracy sprzętu</translation>
    </message>
    <message>
        <source>Error creating hardware sound buffer</source>
        <translation>błąd tworzenia sprzętowego bufora dźwięku</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>nieznany format pliku</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>błąd wczytywania pliku</translation>
    </message>
    <message>
        <source>Not enough memory or resources</source>
        <translation>za mało pamięci lub zasobów</translation>
    </message>
    <message>
        <source>The version number of this file format is not supported</source>
        <translation>ta wersja formatu pliku nie jest obsługiwana</translation>
    </message>
    <message>
        <source>An invalid parameter was passed to this function</source>
        <translation>do funkcji przekazano nieprawidłowy parametr</translation>
    </message>
    <message>
        <source>Tried to use an EAX command on a non EAX enabled channel or output</source>
        <translation>polecenie EAX dla kanału lub wyjścia bez EAX</translation>
    </message>
    <message>
        <source>Failed to allocate a new channel</source>
        <translation>nie udało się przydzielić nowego kanału</translation>
    </message>
    <message>
        <source>Recording is not supported on this machine</source>
        <translation>nagrywanie nie jest obsługiwane na tym komputerze</translation>
    </message>
    <message>
        <source>Required Mediaplayer codec is not installed</source>
        <translation>brak wymaganego kodeka Mediaplayer</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error! Initializing sound</source>
        <translation>Błąd! Uruchamianie dźwięku</translation>
    </message>
    <message>
        <source>Error! Loading sound</source>
        <translation>Błąd! Wczytywanie dźwięku</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>clear the board, one colour at a time</source>
        <translation>wyczyść planszę, kolor po kolorze</translation>
    </message>
    <message>
        <source>Click New game or press N</source>
        <translation>Kliknij Nowa gra lub naciśnij N</translation>
    </message>
    <message>
        <source>Click New game</source>
        <translation>Kliknij Nowa gra</translation>
    </message>
    <message>
        <source>Click New game or press %1</source>
        <translation>Kliknij Nowa gra lub naciśnij %1</translation>
    </message>
</context>
<context>
    <name>TButton</name>
    <message>
        <source>Не могу загрузить скин кнопки из </source>
        <translation>Nie mogę wczytać grafiki przycisku z </translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>quorvale::BoardNumberDialog</name>
    <message>
        <source>from 0 to %1</source>
        <translation>od 0 do %1</translation>
    </message>
    <message>
        <source>Type a board number, digits only, </source>
        <translation>Wpisz numer planszy, same cyfry, </translation>
    </message>
    <message>
        <source>There is no such board: numbers go </source>
        <translation>Nie ma takiej planszy: numery są </translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Numer planszy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Board number:</source>
        <translation>Nr planszy:</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in advanced mode.</source>
        <translation>Rozdano na poziomie „%1”, w trybie zaawansowanym.</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in normal mode.</source>
        <translation>Rozdano na poziomie „%1”, w trybie normalnym.</translation>
    </message>
</context>
<context>
    <name>quorvale::StatisticsDialog</name>
    <message>
        <source>easy</source>
        <translation>łatwy</translation>
    </message>
    <message>
        <source>easy, advanced</source>
        <translation>łatwy, zaaw.</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalny</translation>
    </message>
    <message>
        <source>normal, advanced</source>
        <translation>normalny, zaaw.</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>trudny</translation>
    </message>
    <message>
        <source>hard, advanced</source>
        <translation>trudny, zaaw.</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>ekspert</translation>
    </message>
    <message>
        <source>expert, advanced</source>
        <translation>ekspert, zaaw.</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Zaczęte</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ukończone</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Czyste</translation>
    </message>
    <message>
        <source>Cleared
share</source>
        <translation>Udział
czystych</translation>
    </message>
    <message>
        <source>Average
score</source>
        <translation>Średni
wynik</translation>
    </message>
    <message>
        <source>Best
score</source>
        <translation>Najlep.
wynik</translation>
    </message>
    <message>
        <source>Current
run</source>
        <translation>Obecna
seria</translation>
    </message>
    <message>
        <source>Longest
run</source>
        <translation>Najdł.
seria</translation>
    </message>
    <message>
        <source>Hinted</source>
        <translation>Z
podpowiedzią</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>A game with a hint counts only under &quot;Hinted&quot;.</source>
        <translation>Gra z podpowiedzią liczy się tylko w kolumnie „Z podpowiedzią”.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set every figure of the statistics back to 0?</source>
        <translation>Wyzerować wszystkie statystyki?</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>days played</source>
        <translation>rozegrane dni</translation>
    </message>
    <message>
        <source>current daily run</source>
        <translation>obecna seria dzienna</translation>
    </message>
    <message>
        <source>longest daily run</source>
        <translation>najdłuższa seria dzienna</translation>
    </message>
    <message>
        <source>Today&apos;s board, %1:</source>
        <translation>Plansza dnia, %1:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>quorvale::TGameForm</name>
    <message>
        <source>Ошибка</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Не могу загрузить boxes</source>
        <translation>Nie mogę wczytać boxes</translation>
    </message>
    <message>
        <source>Не могу загрузить сплеш</source>
        <translation>Nie mogę wczytać ekranu powitalnego</translation>
    </message>
    <message>
        <source>Не могу загрузить скин</source>
        <translation>Nie mogę wczytać skórki</translation>
    </message>
</context>
<context>
    <name>quorvale::TOptions</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Poziom trudności</translation>
    </message>
    <message>
        <source>Advanced mode [On/Off]</source>
        <translation>Tryb zaawansowany [wł/wył]</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Sound [on/off]</source>
        <translation>Dźwięk [wł/wył]</translation>
    </message>
    <message>
        <source>Background sound [on/off]</source>
        <translation>Dźwięk w tle [wł/wył]</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Vertical animation [on/off]</source>
        <translation>Animacja pionowa [wł/wył]</translation>
    </message>
    <message>
        <source>Horizontal animation [on/off]</source>
        <translation>Animacja pozioma [wł/wył]</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>Boss is coming!</source>
        <translation>Szef idzie!</translation>
    </message>
</context>
<context>
    <name>quorvale::Tenter</name>
    <message>
        <source>New Record!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>You got a new record</source>
        <translation>Masz nowy rekord</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonim</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
</context>
<context>
    <name>quorvale::Trecords</name>
    <message>
        <source>Records</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Poziom trudności</translation>
    </message>
</context>
</TS>
