<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>red dot</source>
        <translation>roter Punkt</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>grüne Raute</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>blauer Ring</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>gelber Stern</translation>
    </message>
    <message>
        <source>purple cross</source>
        <translation>violettes Kreuz</translation>
    </message>
    <message>
        <source>sky blue bar</source>
        <translation>himmelblauer Balken</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>group of %1, 1 point</source>
        <translation>Gruppe aus %1, 1 Punkt</translation>
    </message>
    <message>
        <source>group of %1, %2 points</source>
        <translation>Gruppe aus %1, %2 Punkte</translation>
    </message>
    <message>
        <source>Quorvale: clear the board, one colour at a time. Click New game to start</source>
        <translation>Quorvale: Räume das Feld, eine Farbe nach der anderen. Klicke auf Neues Spiel, um zu beginnen</translation>
    </message>
    <message>
        <source>GAME OVER, final score %1</source>
        <translation>SPIELENDE, Endstand %1</translation>
    </message>
</context>
<context>
    <name>BoardLine</name>
    <message>
        <source>Board %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>proven %1</source>
        <translation>bewiesen: %1</translation>
    </message>
    <message>
        <source>Board %1, played again from a result code, which proves %2 points.</source>
        <translation>Spiel %1, nachgespielt aus einem Ergebniscode, der %2 Punkte beweist.</translation>
    </message>
    <message>
        <source>par %1: %2</source>
        <translation>Par %1: %2</translation>
    </message>
    <message>
        <source>Board %1, par %2. Your score against par: %3.</source>
        <translation>Spiel %1, Par %2. Dein Ergebnis gegenüber Par: %3.</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Board %1, par %2.</source>
        <translation>Spiel %1, Par %2.</translation>
    </message>
    <message>
        <source>par …</source>
        <translation>Par …</translation>
    </message>
    <message>
        <source>Board %1.</source>
        <translation>Spiel %1.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cursor left</source>
        <translation>Cursor nach links</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Cursor nach rechts</translation>
    </message>
    <message>
        <source>Cursor up</source>
        <translation>Cursor nach oben</translation>
    </message>
    <message>
        <source>Cursor down</source>
        <translation>Cursor nach unten</translation>
    </message>
    <message>
        <source>Remove the group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Alles rückgängig</translation>
    </message>
    <message>
        <source>Redo all</source>
        <translation>Alles wiederholen</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Continue the saved game</source>
        <translation>Gespeichertes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Play this board again</source>
        <translation>Dieses Spiel noch einmal spielen</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Spielnummer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>Use a hint? This game will then not be recorded.</source>
        <translation>Einen Tipp nutzen? Dann wird dieses Spiel nicht gewertet.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no program to show it was found.
Open it in a web browser yourself:
%1</source>
        <translation>Die Hilfeseite ließ sich nicht öffnen: Es fand sich kein Programm, das sie anzeigt.
Öffne sie selbst in einem Webbrowser:
%1</translation>
    </message>
    <message>
        <source>This ends your unfinished game. Start a new one?</source>
        <translation>Damit endet dein unvollendetes Spiel. Ein neues beginnen?</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Normale Größe</translation>
    </message>
    <message>
        <source>Today&apos;s board</source>
        <translation>Heutiges Spiel</translation>
    </message>
    <message>
        <source>Copy the result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Play a result code</source>
        <translation>Ergebniscode nachspielen</translation>
    </message>
    <message>
        <source>%1: today&apos;s board</source>
        <translation>%1: heutiges Spiel</translation>
    </message>
    <message>
        <source>The help page %1 cannot be shown: it is not a readable file of at most 1 MiB.</source>
        <translation>Die Hilfeseite %1 kann nicht angezeigt werden: Sie ist keine lesbare Datei von höchstens 1 MiB.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>easy</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>Experte</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>GAME OVER</source>
        <translation>SPIELENDE</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>BONUS</translation>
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
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>die Datei oder ihr Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 was damaged and has been set aside as %2.</source>
        <translation>%1 war beschädigt und wurde als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The new record could not be stored in %1: %2. Play goes on.</source>
        <translation>Der neue Rekord konnte nicht in %1 gespeichert werden: %2. Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. Play goes on; the next save tries again.</source>
        <translation>%1 konnte nicht gespeichert werden: %2. Das Spiel geht weiter; das nächste Speichern versucht es erneut.</translation>
    </message>
    <message>
        <source>%1 could not be saved as the game closed: %2.</source>
        <translation>%1 konnte beim Schließen des Spiels nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its permissions do not allow reading it</source>
        <translation>seine Zugriffsrechte erlauben das Lesen nicht</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. It is kept as it is; play goes on without it.</source>
        <translation>%1 konnte nicht gelesen werden: %2. Die Datei bleibt, wie sie ist; das Spiel geht ohne sie weiter.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>a link that leads nowhere</source>
        <translation>eine Verknüpfung, die ins Leere führt</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>eine Verknüpfung zu einer benannten Pipe</translation>
    </message>
    <message>
        <source>a link to a device</source>
        <translation>eine Verknüpfung zu einem Gerät</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>eine Verknüpfung zu einem Ordner</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>eine Verknüpfung zu einem Socket</translation>
    </message>
    <message>
        <source>a link to something that is no file</source>
        <translation>eine Verknüpfung zu etwas, das keine Datei ist</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>something that is no file</source>
        <translation>etwas, das keine Datei ist</translation>
    </message>
    <message>
        <source>Quorvale cannot keep its lock in this folder: %1 there is not a file but %2. Nothing has been changed. Move it out of the way and start Quorvale again.</source>
        <translation>Quorvale kann in diesem Ordner keine Sperre anlegen: %1 ist dort keine Datei, sondern %2. Es wurde nichts verändert. Räumen Sie es beiseite und starten Sie Quorvale erneut.</translation>
    </message>
    <message>
        <source>Quorvale may be running on %1 with this folder. Start anyway?</source>
        <translation>Quorvale läuft vielleicht auf %1 mit diesem Ordner. Trotzdem starten?</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>File I/O error...</source>
        <translation>Dateifehler...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>undo overloading... Please, report to e-mail</source>
        <translation>Rückgängig-Speicher übergelaufen... Bitte per E-Mail melden</translation>
    </message>
    <message>
        <source>!!!!!!!It is impossible!!!!!!!!</source>
        <translation>!!!!!!!Das ist unmöglich!!!!!!!!</translation>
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
        <translation>Zurück</translation>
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
        <translation>Linker Stick gedrückt</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Rechter Stick gedrückt</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Linke Schultertaste</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Rechte Schultertaste</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Steuerkreuz oben</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Steuerkreuz unten</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Steuerkreuz links</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Steuerkreuz rechts</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Paddle 1</source>
        <translation>Paddle 1</translation>
    </message>
    <message>
        <source>Paddle 2</source>
        <translation>Paddle 2</translation>
    </message>
    <message>
        <source>Paddle 3</source>
        <translation>Paddle 3</translation>
    </message>
    <message>
        <source>Paddle 4</source>
        <translation>Paddle 4</translation>
    </message>
    <message>
        <source>Touchpad press</source>
        <translation>Touchpad gedrückt</translation>
    </message>
    <message>
        <source>Left trigger</source>
        <translation>Linker Trigger</translation>
    </message>
    <message>
        <source>Right trigger</source>
        <translation>Rechter Trigger</translation>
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
        <translation>Diese Taste gehört schon zu „%1“.</translation>
    </message>
    <message>
        <source>A command has two keys at most.</source>
        <translation>Ein Befehl hat höchstens zwei Tasten.</translation>
    </message>
    <message>
        <source>This key cannot be used.</source>
        <translation>Diese Taste kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The keys could not be saved; they hold until the game is closed.</source>
        <translation>Die Tasten konnten nicht gespeichert werden; sie gelten, bis das Spiel geschlossen wird.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Commands and their keys</source>
        <translation>Befehle und ihre Tasten</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>Mehr Kontrast</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Tasten…</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Animationstempo:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>First key</source>
        <translation>Erste Taste</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Zweite Taste</translation>
    </message>
    <message>
        <source>New key</source>
        <translation>Neue Taste</translation>
    </message>
    <message>
        <source>New key:</source>
        <translation>Neue Taste:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Choose a command in the list first.</source>
        <translation>Wählen Sie zuerst einen Befehl in der Liste.</translation>
    </message>
    <message>
        <source>Key changed.</source>
        <translation>Taste geändert.</translation>
    </message>
    <message>
        <source>Key added.</source>
        <translation>Taste hinzugefügt.</translation>
    </message>
    <message>
        <source>Key cleared.</source>
        <translation>Taste entfernt.</translation>
    </message>
    <message>
        <source>The game&apos;s own keys are back.</source>
        <translation>Die ursprünglichen Tasten des Spiels sind zurück.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Keep the sound settings</source>
        <translation>Toneinstellungen beibehalten</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Lautstärke der Effekte</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Lautstärke des Hintergrunds</translation>
    </message>
    <message>
        <source>Effects volume:</source>
        <translation>Lautstärke der Effekte:</translation>
    </message>
    <message>
        <source>Background volume:</source>
        <translation>Lautstärke des Hintergrunds:</translation>
    </message>
    <message>
        <source>Gamepad button</source>
        <translation>Gamepad-Taste</translation>
    </message>
    <message>
        <source>New gamepad button</source>
        <translation>Neue Gamepad-Taste</translation>
    </message>
    <message>
        <source>New gamepad button:</source>
        <translation>Neue Gamepad-Taste:</translation>
    </message>
    <message>
        <source>Change button</source>
        <translation>Taste ändern</translation>
    </message>
    <message>
        <source>Clear button</source>
        <translation>Taste entfernen</translation>
    </message>
    <message>
        <source>Button changed.</source>
        <translation>Taste geändert.</translation>
    </message>
    <message>
        <source>Button cleared.</source>
        <translation>Taste entfernt.</translation>
    </message>
    <message>
        <source>This button already belongs to &quot;%1&quot;.</source>
        <translation>Diese Taste gehört schon zu „%1“.</translation>
    </message>
    <message>
        <source>The buttons could not be saved; they hold until the game is closed.</source>
        <translation>Die Tasten konnten nicht gespeichert werden; sie gelten, bis das Spiel geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Neither HOME nor XDG_DATA_HOME names a folder where the game could keep your options and records.</source>
        <translation>Weder HOME noch XDG_DATA_HOME nennt einen Ordner, in dem das Spiel deine Optionen und Rekorde ablegen könnte.</translation>
    </message>
    <message>
        <source>The folder where the game keeps your options and records cannot be created or written to:
%1
Check that it is yours and that the disk has room.</source>
        <translation>Der Ordner, in dem das Spiel deine Optionen und Rekorde ablegt, lässt sich nicht anlegen oder beschreiben:
%1
Prüfe, ob er dir gehört und ob auf dem Datenträger Platz ist.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds are missing from:
%1
Install the game again.</source>
        <translation>Die Bilder und Klänge des Spiels fehlen in:
%1
Installiere das Spiel erneut.</translation>
    </message>
    <message>
        <source>The game could not be prepared to start.</source>
        <translation>Das Spiel konnte nicht für den Start vorbereitet werden.</translation>
    </message>
    <message>
        <source>Quorvale cannot start</source>
        <translation>Quorvale kann nicht starten</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quorvale is already running.</source>
        <translation>Quorvale läuft bereits.</translation>
    </message>
</context>
<context>
    <name>ResultCodes</name>
    <message>
        <source>This is not a Quorvale result code.</source>
        <translation>Das ist kein Quorvale-Ergebniscode.</translation>
    </message>
    <message>
        <source>This code is from another version of Quorvale.</source>
        <translation>Dieser Code stammt aus einer anderen Version von Quorvale.</translation>
    </message>
    <message>
        <source>This code is damaged.</source>
        <translation>Dieser Code ist beschädigt.</translation>
    </message>
    <message>
        <source>This code has been altered: it is not a game the rules allow.</source>
        <translation>Dieser Code wurde verändert: Die Regeln erlauben diese Partie nicht.</translation>
    </message>
    <message>
        <source>Result code</source>
        <translation>Ergebniscode</translation>
    </message>
    <message>
        <source>There is no finished game to copy.</source>
        <translation>Es gibt keine beendete Partie zum Kopieren.</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>kopiert</translation>
    </message>
    <message>
        <source>The result line was copied.</source>
        <translation>Die Ergebniszeile wurde kopiert.</translation>
    </message>
    <message>
        <source>The clipboard holds no result code.</source>
        <translation>Die Zwischenablage enthält keinen Ergebniscode.</translation>
    </message>
</context>
<context>
    <name>SavedGameKeeper</name>
    <message>
        <source>C or a click here: continue, %1 points</source>
        <translation>C oder Klick hier: weiterspielen, %1 Punkte</translation>
    </message>
    <message>
        <source>A click here: continue, %1 points</source>
        <translation>Klick hier: weiterspielen, %1 Punkte</translation>
    </message>
    <message>
        <source>%1 or a click here: continue, %2 points</source>
        <translation>%1 oder Klick hier: weiterspielen, %2 Punkte</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No errors</source>
        <translation>Keine Fehler</translation>
    </message>
    <message>
        <source>Cannot call this command after FSOUND_Init.  Call FSOUND_Close first</source>
        <translation>Dieser Befehl geht nicht nach FSOUND_Init.  Zuerst FSOUND_Close aufrufen</translation>
    </message>
    <message>
        <source>This command failed because FSOUND_Init was not called</source>
        <translation>Befehl fehlgeschlagen, da FSOUND_Init nicht aufgerufen wurde</translation>
    </message>
    <message>
        <source>Error initializing output device</source>
        <translation>Fehler beim Öffnen des Ausgabegeräts</translation>
    </message>
    <message>
        <source>The output device is already in use and cannot be reused</source>
        <translation>Das Ausgabegerät ist bereits belegt</translation>
    </message>
    <message>
        <source>Playing the sound failed</source>
        <translation>Abspielen des Klangs fehlgeschlagen</translation>
    </message>
    <message>
        <source>Soundcard does not support the features needed for this soundsystem (16bit stereo output)</source>
        <translation>Die Soundkarte kann nicht, was hier nötig ist (16-Bit-Stereo-Ausgabe)</translation>
    </message>
    <message>
        <source>Error setting cooperative level for hardware</source>
        <translation>Fehler beim Setzen der Kooperationsstufe der Hardware</translation>
    </message>
    <message>
        <source>Error creating hardware sound buffer</source>
        <translation>Fehler beim Anlegen des Hardware-Klangpuffers</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>Unbekanntes Dateiformat</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>Not enough memory or resources</source>
        <translation>Nicht genug Speicher oder Ressourcen</translation>
    </message>
    <message>
        <source>The version number of this file format is not supported</source>
        <translation>Diese Version des Dateiformats wird nicht unterstützt</translation>
    </message>
    <message>
        <source>An invalid parameter was passed to this function</source>
        <translation>Der Funktion wurde ein ungültiger Parameter übergeben</translation>
    </message>
    <message>
        <source>Tried to use an EAX command on a non EAX enabled channel or output</source>
        <translation>EAX-Befehl auf einem Kanal oder Ausgang ohne EAX</translation>
    </message>
    <message>
        <source>Failed to allocate a new channel</source>
        <translation>Kein neuer Kanal verfügbar</translation>
    </message>
    <message>
        <source>Recording is not supported on this machine</source>
        <translation>Aufnahme wird auf diesem Rechner nicht unterstützt</translation>
    </message>
    <message>
        <source>Required Mediaplayer codec is not installed</source>
        <translation>Der nötige Mediaplayer-Codec fehlt</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error! Initializing sound</source>
        <translation>Fehler! Klang starten</translation>
    </message>
    <message>
        <source>Error! Loading sound</source>
        <translation>Fehler! Klang laden</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>clear the board, one colour at a time</source>
        <translation>räume das Feld, eine Farbe nach der anderen</translation>
    </message>
    <message>
        <source>Click New game or press N</source>
        <translation>Klicke auf Neues Spiel oder drücke N</translation>
    </message>
    <message>
        <source>Click New game</source>
        <translation>Klicke auf Neues Spiel</translation>
    </message>
    <message>
        <source>Click New game or press %1</source>
        <translation>Klicke auf Neues Spiel oder drücke %1</translation>
    </message>
</context>
<context>
    <name>TButton</name>
    <message>
        <source>Не могу загрузить скин кнопки из </source>
        <translation>Kann die Knopfgrafik nicht laden aus </translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>quorvale::BoardNumberDialog</name>
    <message>
        <source>from 0 to %1</source>
        <translation>von 0 bis %1</translation>
    </message>
    <message>
        <source>Type a board number, digits only, </source>
        <translation>Gib eine Spielnummer ein, nur Ziffern, </translation>
    </message>
    <message>
        <source>There is no such board: numbers go </source>
        <translation>Diese Spielnummer gibt es nicht: sie reichen </translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Spielnummer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Board number:</source>
        <translation>Spielnummer:</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in advanced mode.</source>
        <translation>Gegeben mit Schwierigkeit „%1“, im Profimodus.</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in normal mode.</source>
        <translation>Gegeben mit Schwierigkeit „%1“, im normalen Modus.</translation>
    </message>
</context>
<context>
    <name>quorvale::StatisticsDialog</name>
    <message>
        <source>easy</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>easy, advanced</source>
        <translation>leicht, Profi</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>normal, advanced</source>
        <translation>normal, Profi</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>hard, advanced</source>
        <translation>schwer, Profi</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>expert, advanced</source>
        <translation>Experte, Profi</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Geräumt</translation>
    </message>
    <message>
        <source>Cleared
share</source>
        <translation>Anteil
geräumt</translation>
    </message>
    <message>
        <source>Average
score</source>
        <translation>Schnitt
Punkte</translation>
    </message>
    <message>
        <source>Best
score</source>
        <translation>Beste
Punkte</translation>
    </message>
    <message>
        <source>Current
run</source>
        <translation>Aktuelle
Serie</translation>
    </message>
    <message>
        <source>Longest
run</source>
        <translation>Längste
Serie</translation>
    </message>
    <message>
        <source>Hinted</source>
        <translation>Mit
Tipp</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>A game with a hint counts only under &quot;Hinted&quot;.</source>
        <translation>Ein Spiel mit Tipp zählt nur unter „Mit Tipp“.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set every figure of the statistics back to 0?</source>
        <translation>Alle Werte der Statistik auf 0 zurücksetzen?</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>days played</source>
        <translation>gespielte Tage</translation>
    </message>
    <message>
        <source>current daily run</source>
        <translation>aktuelle Tagesserie</translation>
    </message>
    <message>
        <source>longest daily run</source>
        <translation>längste Tagesserie</translation>
    </message>
    <message>
        <source>Today&apos;s board, %1:</source>
        <translation>Heutiges Spiel, %1:</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Не могу загрузить boxes</source>
        <translation>Kann boxes nicht laden</translation>
    </message>
    <message>
        <source>Не могу загрузить сплеш</source>
        <translation>Kann das Startbild nicht laden</translation>
    </message>
    <message>
        <source>Не могу загрузить скин</source>
        <translation>Kann die Oberfläche nicht laden</translation>
    </message>
</context>
<context>
    <name>quorvale::TOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Advanced mode [On/Off]</source>
        <translation>Profimodus [an/aus]</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Sound [on/off]</source>
        <translation>Klang [an/aus]</translation>
    </message>
    <message>
        <source>Background sound [on/off]</source>
        <translation>Hintergrundklang [an/aus]</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Vertical animation [on/off]</source>
        <translation>Fall-Animation [an/aus]</translation>
    </message>
    <message>
        <source>Horizontal animation [on/off]</source>
        <translation>Rutsch-Animation [an/aus]</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Boss is coming!</source>
        <translation>Der Chef kommt!</translation>
    </message>
</context>
<context>
    <name>quorvale::Tenter</name>
    <message>
        <source>New Record!</source>
        <translation>Neuer Rekord!</translation>
    </message>
    <message>
        <source>You got a new record</source>
        <translation>Du hast einen neuen Rekord</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
</context>
<context>
    <name>quorvale::Trecords</name>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
</context>
</TS>
