<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Accessibility</name>
    <message>
        <source>red dot</source>
        <translation>красная точка</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>зелёный ромб</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>синее кольцо</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>жёлтая звезда</translation>
    </message>
    <message>
        <source>purple cross</source>
        <translation>фиолетовый крест</translation>
    </message>
    <message>
        <source>sky blue bar</source>
        <translation>голубая полоса</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Бонус: %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>group of %1, 1 point</source>
        <translation>группа из %1, 1 очко</translation>
    </message>
    <message>
        <source>group of %1, %2 points</source>
        <translation>группа из %1, очков: %2</translation>
    </message>
    <message>
        <source>Quorvale: clear the board, one colour at a time. Click New game to start</source>
        <translation>Quorvale: очистите доску, по одному цвету за раз. Нажмите «Новая игра», чтобы начать</translation>
    </message>
    <message>
        <source>GAME OVER, final score %1</source>
        <translation>КОНЕЦ ИГРЫ, итоговый счёт %1</translation>
    </message>
</context>
<context>
    <name>BoardLine</name>
    <message>
        <source>Board %1</source>
        <translation>Доска %1</translation>
    </message>
    <message>
        <source>proven %1</source>
        <translation>доказано: %1</translation>
    </message>
    <message>
        <source>Board %1, played again from a result code, which proves %2 points.</source>
        <translation>Доска %1, повтор по коду результата, который доказывает %2 очков.</translation>
    </message>
    <message>
        <source>par %1: %2</source>
        <translation>пар %1: %2</translation>
    </message>
    <message>
        <source>Board %1, par %2. Your score against par: %3.</source>
        <translation>Доска %1, пар %2. Ваш счёт относительно пара: %3.</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>пар %1</translation>
    </message>
    <message>
        <source>Board %1, par %2.</source>
        <translation>Доска %1, пар %2.</translation>
    </message>
    <message>
        <source>par …</source>
        <translation>пар …</translation>
    </message>
    <message>
        <source>Board %1.</source>
        <translation>Доска %1.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cursor left</source>
        <translation>Курсор влево</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Курсор вправо</translation>
    </message>
    <message>
        <source>Cursor up</source>
        <translation>Курсор вверх</translation>
    </message>
    <message>
        <source>Cursor down</source>
        <translation>Курсор вниз</translation>
    </message>
    <message>
        <source>Remove the group</source>
        <translation>Убрать группу</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Вернуть ход</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Отменить все ходы</translation>
    </message>
    <message>
        <source>Redo all</source>
        <translation>Вернуть все ходы</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Continue the saved game</source>
        <translation>Продолжить сохранённую игру</translation>
    </message>
    <message>
        <source>Play this board again</source>
        <translation>Сыграть эту доску снова</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Номер доски</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>Use a hint? This game will then not be recorded.</source>
        <translation>Взять подсказку? Тогда эта игра не попадёт в рекорды.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no program to show it was found.
Open it in a web browser yourself:
%1</source>
        <translation>Не удалось открыть страницу справки: не найдена программа, которая её покажет.
Откройте её в браузере сами:
%1</translation>
    </message>
    <message>
        <source>This ends your unfinished game. Start a new one?</source>
        <translation>Это завершит вашу незаконченную игру. Начать новую?</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Обычный размер</translation>
    </message>
    <message>
        <source>Today&apos;s board</source>
        <translation>Доска дня</translation>
    </message>
    <message>
        <source>Copy the result</source>
        <translation>Копировать результат</translation>
    </message>
    <message>
        <source>Play a result code</source>
        <translation>Воспроизвести код результата</translation>
    </message>
    <message>
        <source>%1: today&apos;s board</source>
        <translation>%1: доска дня</translation>
    </message>
    <message>
        <source>The help page %1 cannot be shown: it is not a readable file of at most 1 MiB.</source>
        <translation>Не удаётся показать страницу справки %1: это не читаемый файл размером не больше 1 МиБ.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>easy</source>
        <translation>лёгкая</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычная</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>трудная</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>эксперт</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>GAME OVER</source>
        <translation>КОНЕЦ ИГРЫ</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>ОЧКИ</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>БОНУС</translation>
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
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>файл или его папка доступны только для чтения</translation>
    </message>
    <message>
        <source>%1 was damaged and has been set aside as %2.</source>
        <translation>Файл %1 был повреждён и отложен под именем %2.</translation>
    </message>
    <message>
        <source>The new record could not be stored in %1: %2. Play goes on.</source>
        <translation>Новый рекорд не удалось записать в %1: %2. Игра продолжается.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. Play goes on; the next save tries again.</source>
        <translation>Не удалось сохранить %1: %2. Игра продолжается; следующее сохранение попробует снова.</translation>
    </message>
    <message>
        <source>%1 could not be saved as the game closed: %2.</source>
        <translation>Не удалось сохранить %1 при закрытии игры: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>its permissions do not allow reading it</source>
        <translation>права доступа не позволяют его прочитать</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. It is kept as it is; play goes on without it.</source>
        <translation>Не удалось прочитать %1: %2. Файл оставлен как есть; игра идёт без него.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>a link that leads nowhere</source>
        <translation>ссылка в никуда</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>ссылка на именованный канал</translation>
    </message>
    <message>
        <source>a link to a device</source>
        <translation>ссылка на устройство</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>ссылка на папку</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>ссылка на сокет</translation>
    </message>
    <message>
        <source>a link to something that is no file</source>
        <translation>ссылка на что-то, что не является файлом</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>something that is no file</source>
        <translation>что-то, что не является файлом</translation>
    </message>
    <message>
        <source>Quorvale cannot keep its lock in this folder: %1 there is not a file but %2. Nothing has been changed. Move it out of the way and start Quorvale again.</source>
        <translation>Quorvale не может держать блокировку в этой папке: %1 там не файл, а %2. Ничего не изменено. Уберите это с дороги и запустите Quorvale снова.</translation>
    </message>
    <message>
        <source>Quorvale may be running on %1 with this folder. Start anyway?</source>
        <translation>Возможно, Quorvale уже запущена на %1 с этой папкой. Всё равно запустить?</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>File I/O error...</source>
        <translation>Ошибка чтения файла...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>undo overloading... Please, report to e-mail</source>
        <translation>переполнение отмены... Пожалуйста, сообщите по e-mail</translation>
    </message>
    <message>
        <source>!!!!!!!It is impossible!!!!!!!!</source>
        <translation>!!!!!!!Это невозможно!!!!!!!!</translation>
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
        <translation>Назад</translation>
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
        <translation>Нажатие левого стика</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Нажатие правого стика</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Левый бампер</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Правый бампер</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Крестовина вверх</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Крестовина вниз</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Крестовина влево</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Крестовина вправо</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Paddle 1</source>
        <translation>Лепесток 1</translation>
    </message>
    <message>
        <source>Paddle 2</source>
        <translation>Лепесток 2</translation>
    </message>
    <message>
        <source>Paddle 3</source>
        <translation>Лепесток 3</translation>
    </message>
    <message>
        <source>Paddle 4</source>
        <translation>Лепесток 4</translation>
    </message>
    <message>
        <source>Touchpad press</source>
        <translation>Нажатие сенсорной панели</translation>
    </message>
    <message>
        <source>Left trigger</source>
        <translation>Левый курок</translation>
    </message>
    <message>
        <source>Right trigger</source>
        <translation>Правый курок</translation>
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
        <translation>Эта клавиша уже занята командой «%1».</translation>
    </message>
    <message>
        <source>A command has two keys at most.</source>
        <translation>У команды не больше двух клавиш.</translation>
    </message>
    <message>
        <source>This key cannot be used.</source>
        <translation>Эту клавишу нельзя использовать.</translation>
    </message>
    <message>
        <source>The keys could not be saved; they hold until the game is closed.</source>
        <translation>Не удалось сохранить клавиши; они действуют до закрытия игры.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Игра на поле</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Партия</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Окна</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Commands and their keys</source>
        <translation>Команды и их клавиши</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Скорость анимации</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>Больше контраста</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Клавиши…</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Скорость анимации:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>First key</source>
        <translation>Первая клавиша</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Вторая клавиша</translation>
    </message>
    <message>
        <source>New key</source>
        <translation>Новая клавиша</translation>
    </message>
    <message>
        <source>New key:</source>
        <translation>Новая клавиша:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Вернуть исходные</translation>
    </message>
    <message>
        <source>Choose a command in the list first.</source>
        <translation>Сначала выберите команду в списке.</translation>
    </message>
    <message>
        <source>Key changed.</source>
        <translation>Клавиша заменена.</translation>
    </message>
    <message>
        <source>Key added.</source>
        <translation>Клавиша добавлена.</translation>
    </message>
    <message>
        <source>Key cleared.</source>
        <translation>Клавиша убрана.</translation>
    </message>
    <message>
        <source>The game&apos;s own keys are back.</source>
        <translation>Исходные клавиши игры возвращены.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Keep the sound settings</source>
        <translation>Сохранять настройки звука</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Громкость эффектов</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Громкость фона</translation>
    </message>
    <message>
        <source>Effects volume:</source>
        <translation>Громкость эффектов:</translation>
    </message>
    <message>
        <source>Background volume:</source>
        <translation>Громкость фона:</translation>
    </message>
    <message>
        <source>Gamepad button</source>
        <translation>Кнопка геймпада</translation>
    </message>
    <message>
        <source>New gamepad button</source>
        <translation>Новая кнопка геймпада</translation>
    </message>
    <message>
        <source>New gamepad button:</source>
        <translation>Новая кнопка геймпада:</translation>
    </message>
    <message>
        <source>Change button</source>
        <translation>Изменить кнопку</translation>
    </message>
    <message>
        <source>Clear button</source>
        <translation>Убрать кнопку</translation>
    </message>
    <message>
        <source>Button changed.</source>
        <translation>Кнопка изменена.</translation>
    </message>
    <message>
        <source>Button cleared.</source>
        <translation>Кнопка убрана.</translation>
    </message>
    <message>
        <source>This button already belongs to &quot;%1&quot;.</source>
        <translation>Эта кнопка уже назначена команде «%1».</translation>
    </message>
    <message>
        <source>The buttons could not be saved; they hold until the game is closed.</source>
        <translation>Не удалось сохранить кнопки; они действуют до закрытия игры.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Neither HOME nor XDG_DATA_HOME names a folder where the game could keep your options and records.</source>
        <translation>Ни HOME, ни XDG_DATA_HOME не указывают папку, где игра могла бы хранить ваши настройки и рекорды.</translation>
    </message>
    <message>
        <source>The folder where the game keeps your options and records cannot be created or written to:
%1
Check that it is yours and that the disk has room.</source>
        <translation>Не удаётся создать папку, где игра хранит ваши настройки и рекорды, или записать в неё:
%1
Проверьте, что она ваша и что на диске есть место.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds are missing from:
%1
Install the game again.</source>
        <translation>Картинки и звуки игры отсутствуют в папке:
%1
Установите игру заново.</translation>
    </message>
    <message>
        <source>The game could not be prepared to start.</source>
        <translation>Не удалось подготовить игру к запуску.</translation>
    </message>
    <message>
        <source>Quorvale cannot start</source>
        <translation>Quorvale не может запуститься</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quorvale is already running.</source>
        <translation>Quorvale уже запущена.</translation>
    </message>
</context>
<context>
    <name>ResultCodes</name>
    <message>
        <source>This is not a Quorvale result code.</source>
        <translation>Это не код результата Quorvale.</translation>
    </message>
    <message>
        <source>This code is from another version of Quorvale.</source>
        <translation>Этот код из другой версии Quorvale.</translation>
    </message>
    <message>
        <source>This code is damaged.</source>
        <translation>Этот код повреждён.</translation>
    </message>
    <message>
        <source>This code has been altered: it is not a game the rules allow.</source>
        <translation>Этот код изменён: правила не допускают такой игры.</translation>
    </message>
    <message>
        <source>Result code</source>
        <translation>Код результата</translation>
    </message>
    <message>
        <source>There is no finished game to copy.</source>
        <translation>Нет законченной игры для копирования.</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>скопировано</translation>
    </message>
    <message>
        <source>The result line was copied.</source>
        <translation>Строка результата скопирована.</translation>
    </message>
    <message>
        <source>The clipboard holds no result code.</source>
        <translation>В буфере обмена нет кода результата.</translation>
    </message>
</context>
<context>
    <name>SavedGameKeeper</name>
    <message>
        <source>C or a click here: continue, %1 points</source>
        <translation>C или щелчок здесь: продолжить, очков: %1</translation>
    </message>
    <message>
        <source>A click here: continue, %1 points</source>
        <translation>Щелчок здесь: продолжить, очков: %1</translation>
    </message>
    <message>
        <source>%1 or a click here: continue, %2 points</source>
        <translation>%1 или щелчок здесь: продолжить, очков: %2</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No errors</source>
        <translation>ошибок нет</translation>
    </message>
    <message>
        <source>Cannot call this command after FSOUND_Init.  Call FSOUND_Close first</source>
        <translation>эту команду нельзя вызвать после FSOUND_Init.  Сначала вызовите FSOUND_Close</translation>
    </message>
    <message>
        <source>This command failed because FSOUND_Init was not called</source>
        <translation>команда не выполнена: не был вызван FSOUND_Init</translation>
    </message>
    <message>
        <source>Error initializing output device</source>
        <translation>ошибка инициализации устройства вывода</translation>
    </message>
    <message>
        <source>The output device is already in use and cannot be reused</source>
        <translation>устройство вывода уже занято и не может быть использовано</translation>
    </message>
    <message>
        <source>Playing the sound failed</source>
        <translation>не удалось воспроизвести звук</translation>
    </message>
    <message>
        <source>Soundcard does not support the features needed for this soundsystem (16bit stereo output)</source>
        <translation>звуковая карта не поддерживает нужные возможности (16-битный стереовывод)</translation>
    </message>
    <message>
        <source>Error setting cooperative level for hardware</source>
        <translation>ошибка установки уровня доступа к устройству</translation>
    </message>
    <message>
        <source>Error creating hardware sound buffer</source>
        <translation>ошибка создания аппаратного звукового буфера</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>неизвестный формат файла</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>ошибка загрузки файла</translation>
    </message>
    <message>
        <source>Not enough memory or resources</source>
        <translation>недостаточно памяти или ресурсов</translation>
    </message>
    <message>
        <source>The version number of this file format is not supported</source>
        <translation>версия этого формата файла не поддерживается</translation>
    </message>
    <message>
        <source>An invalid parameter was passed to this function</source>
        <translation>функции передан неверный параметр</translation>
    </message>
    <message>
        <source>Tried to use an EAX command on a non EAX enabled channel or output</source>
        <translation>команда EAX для канала или вывода без поддержки EAX</translation>
    </message>
    <message>
        <source>Failed to allocate a new channel</source>
        <translation>не удалось выделить новый канал</translation>
    </message>
    <message>
        <source>Recording is not supported on this machine</source>
        <translation>запись на этом компьютере не поддерживается</translation>
    </message>
    <message>
        <source>Required Mediaplayer codec is not installed</source>
        <translation>нужный кодек Mediaplayer не установлен</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error! Initializing sound</source>
        <translation>Ошибка! Запуск звука</translation>
    </message>
    <message>
        <source>Error! Loading sound</source>
        <translation>Ошибка! Загрузка звука</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>clear the board, one colour at a time</source>
        <translation>очистите поле, цвет за цветом</translation>
    </message>
    <message>
        <source>Click New game or press N</source>
        <translation>Нажмите «Новая игра» или N</translation>
    </message>
    <message>
        <source>Click New game</source>
        <translation>Нажмите «Новая игра»</translation>
    </message>
    <message>
        <source>Click New game or press %1</source>
        <translation>Нажмите «Новая игра» или %1</translation>
    </message>
</context>
<context>
    <name>TButton</name>
    <message>
        <source>Не могу загрузить скин кнопки из </source>
        <translation>Не могу загрузить скин кнопки из </translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>quorvale::BoardNumberDialog</name>
    <message>
        <source>from 0 to %1</source>
        <translation>от 0 до %1</translation>
    </message>
    <message>
        <source>Type a board number, digits only, </source>
        <translation>Введите номер доски, только цифры, </translation>
    </message>
    <message>
        <source>There is no such board: numbers go </source>
        <translation>Такой доски нет: номера идут </translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Номер доски</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Board number:</source>
        <translation>Номер доски:</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in advanced mode.</source>
        <translation>Раздано на сложности «%1», в особом режиме.</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in normal mode.</source>
        <translation>Раздано на сложности «%1», в обычном режиме.</translation>
    </message>
</context>
<context>
    <name>quorvale::StatisticsDialog</name>
    <message>
        <source>easy</source>
        <translation>лёгкая</translation>
    </message>
    <message>
        <source>easy, advanced</source>
        <translation>лёгкая, особый</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычная</translation>
    </message>
    <message>
        <source>normal, advanced</source>
        <translation>обычная, особый</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>трудная</translation>
    </message>
    <message>
        <source>hard, advanced</source>
        <translation>трудная, особый</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>эксперт</translation>
    </message>
    <message>
        <source>expert, advanced</source>
        <translation>эксперт, особый</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Начато</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Очищено</translation>
    </message>
    <message>
        <source>Cleared
share</source>
        <translation>Доля
очистки</translation>
    </message>
    <message>
        <source>Average
score</source>
        <translation>Средний
счёт</translation>
    </message>
    <message>
        <source>Best
score</source>
        <translation>Лучший
счёт</translation>
    </message>
    <message>
        <source>Current
run</source>
        <translation>Текущая
серия</translation>
    </message>
    <message>
        <source>Longest
run</source>
        <translation>Лучшая
серия</translation>
    </message>
    <message>
        <source>Hinted</source>
        <translation>С
подсказкой</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>A game with a hint counts only under &quot;Hinted&quot;.</source>
        <translation>Игра с подсказкой учитывается только в графе «С подсказкой».</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Set every figure of the statistics back to 0?</source>
        <translation>Обнулить всю статистику?</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>days played</source>
        <translation>дней сыграно</translation>
    </message>
    <message>
        <source>current daily run</source>
        <translation>текущая серия дней</translation>
    </message>
    <message>
        <source>longest daily run</source>
        <translation>самая длинная серия дней</translation>
    </message>
    <message>
        <source>Today&apos;s board, %1:</source>
        <translation>Доска дня, %1:</translation>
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
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Не могу загрузить boxes</source>
        <translation>Не могу загрузить boxes</translation>
    </message>
    <message>
        <source>Не могу загрузить сплеш</source>
        <translation>Не могу загрузить сплеш</translation>
    </message>
    <message>
        <source>Не могу загрузить скин</source>
        <translation>Не могу загрузить скин</translation>
    </message>
</context>
<context>
    <name>quorvale::TOptions</name>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Advanced mode [On/Off]</source>
        <translation>Особый режим [вкл/выкл]</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Sound [on/off]</source>
        <translation>Звук [вкл/выкл]</translation>
    </message>
    <message>
        <source>Background sound [on/off]</source>
        <translation>Фоновый звук [вкл/выкл]</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Vertical animation [on/off]</source>
        <translation>Анимация вниз [вкл/выкл]</translation>
    </message>
    <message>
        <source>Horizontal animation [on/off]</source>
        <translation>Анимация вбок [вкл/выкл]</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Boss is coming!</source>
        <translation>Идёт начальник!</translation>
    </message>
</context>
<context>
    <name>quorvale::Tenter</name>
    <message>
        <source>New Record!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>You got a new record</source>
        <translation>Вы установили новый рекорд</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Аноним</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
</context>
<context>
    <name>quorvale::Trecords</name>
    <message>
        <source>Records</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Сложность</translation>
    </message>
</context>
</TS>
