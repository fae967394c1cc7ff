<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>red dot</source>
        <translation>red dot</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>green diamond</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>blue ring</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>yellow star</translation>
    </message>
    <message>
        <source>purple cross</source>
        <translation>purple cross</translation>
    </message>
    <message>
        <source>sky blue bar</source>
        <translation>sky blue bar</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>group of %1, 1 point</source>
        <translation>group of %1, 1 point</translation>
    </message>
    <message>
        <source>group of %1, %2 points</source>
        <translation>group of %1, %2 points</translation>
    </message>
    <message>
        <source>Quorvale: clear the board, one colour at a time. Click New game to start</source>
        <translation>Quorvale: clear the board, one colour at a time. Click New game to start</translation>
    </message>
    <message>
        <source>GAME OVER, final score %1</source>
        <translation>GAME OVER, final score %1</translation>
    </message>
</context>
<context>
    <name>BoardLine</name>
    <message>
        <source>Board %1</source>
        <translation>Board %1</translation>
    </message>
    <message>
        <source>proven %1</source>
        <translation>proven %1</translation>
    </message>
    <message>
        <source>Board %1, played again from a result code, which proves %2 points.</source>
        <translation>Board %1, played again from a result code, which proves %2 points.</translation>
    </message>
    <message>
        <source>par %1: %2</source>
        <translation>par %1: %2</translation>
    </message>
    <message>
        <source>Board %1, par %2. Your score against par: %3.</source>
        <translation>Board %1, par %2. Your score against par: %3.</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source>Board %1, par %2.</source>
        <translation>Board %1, par %2.</translation>
    </message>
    <message>
        <source>par …</source>
        <translation>par …</translation>
    </message>
    <message>
        <source>Board %1.</source>
        <translation>Board %1.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cursor left</source>
        <translation>Cursor left</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Cursor right</translation>
    </message>
    <message>
        <source>Cursor up</source>
        <translation>Cursor up</translation>
    </message>
    <message>
        <source>Cursor down</source>
        <translation>Cursor down</translation>
    </message>
    <message>
        <source>Remove the group</source>
        <translation>Remove the group</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Undo all</translation>
    </message>
    <message>
        <source>Redo all</source>
        <translation>Redo all</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Continue the saved game</source>
        <translation>Continue the saved game</translation>
    </message>
    <message>
        <source>Play this board again</source>
        <translation>Play this board again</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Board number</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Use a hint? This game will then not be recorded.</source>
        <translation>Use a hint? This game will then not be recorded.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no program to show it was found.
Open it in a web browser yourself:
%1</source>
        <translation>The help page could not be opened: no program to show it was found.
Open it in a web browser yourself:
%1</translation>
    </message>
    <message>
        <source>This ends your unfinished game. Start a new one?</source>
        <translation>This ends your unfinished game. Start a new one?</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Today&apos;s board</source>
        <translation>Today&apos;s board</translation>
    </message>
    <message>
        <source>Copy the result</source>
        <translation>Copy the result</translation>
    </message>
    <message>
        <source>Play a result code</source>
        <translation>Play a result code</translation>
    </message>
    <message>
        <source>%1: today&apos;s board</source>
        <translation>%1: today&apos;s board</translation>
    </message>
    <message>
        <source>The help page %1 cannot be shown: it is not a readable file of at most 1 MiB.</source>
        <translation>The help page %1 cannot be shown: it is not a readable file of at most 1 MiB.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>easy</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>expert</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>GAME OVER</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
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
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>the file or its folder is read-only</translation>
    </message>
    <message>
        <source>%1 was damaged and has been set aside as %2.</source>
        <translation>%1 was damaged and has been set aside as %2.</translation>
    </message>
    <message>
        <source>The new record could not be stored in %1: %2. Play goes on.</source>
        <translation>The new record could not be stored in %1: %2. Play goes on.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. Play goes on; the next save tries again.</source>
        <translation>%1 could not be saved: %2. Play goes on; the next save tries again.</translation>
    </message>
    <message>
        <source>%1 could not be saved as the game closed: %2.</source>
        <translation>%1 could not be saved as the game closed: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>its permissions do not allow reading it</source>
        <translation>its permissions do not allow reading it</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. It is kept as it is; play goes on without it.</source>
        <translation>%1 could not be read: %2. It is kept as it is; play goes on without it.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>a link that leads nowhere</source>
        <translation>a link that leads nowhere</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>a link to a named pipe</translation>
    </message>
    <message>
        <source>a link to a device</source>
        <translation>a link to a device</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>a link to a folder</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>a link to a socket</translation>
    </message>
    <message>
        <source>a link to something that is no file</source>
        <translation>a link to something that is no file</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>something that is no file</source>
        <translation>something that is no file</translation>
    </message>
    <message>
        <source>Quorvale cannot keep its lock in this folder: %1 there is not a file but %2. Nothing has been changed. Move it out of the way and start Quorvale again.</source>
        <translation>Quorvale cannot keep its lock in this folder: %1 there is not a file but %2. Nothing has been changed. Move it out of the way and start Quorvale again.</translation>
    </message>
    <message>
        <source>Quorvale may be running on %1 with this folder. Start anyway?</source>
        <translation>Quorvale may be running on %1 with this folder. Start anyway?</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>File I/O error...</source>
        <translation>File I/O error...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>undo overloading... Please, report to e-mail</source>
        <translation>undo overloading... Please, report to e-mail</translation>
    </message>
    <message>
        <source>!!!!!!!It is impossible!!!!!!!!</source>
        <translation>!!!!!!!It is impossible!!!!!!!!</translation>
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
        <translation>Back</translation>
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
        <translation>Left stick press</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Right stick press</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Left shoulder</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Right shoulder</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>D-pad up</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>D-pad down</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>D-pad left</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>D-pad right</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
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
        <translation>Touchpad press</translation>
    </message>
    <message>
        <source>Left trigger</source>
        <translation>Left trigger</translation>
    </message>
    <message>
        <source>Right trigger</source>
        <translation>Right trigger</translation>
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
        <translation>This key already belongs to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A command has two keys at most.</source>
        <translation>A command has two keys at most.</translation>
    </message>
    <message>
        <source>This key cannot be used.</source>
        <translation>This key cannot be used.</translation>
    </message>
    <message>
        <source>The keys could not be saved; they hold until the game is closed.</source>
        <translation>The keys could not be saved; they hold until the game is closed.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Commands and their keys</source>
        <translation>Commands and their keys</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>More contrast</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Keys…</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Animation speed:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>First key</source>
        <translation>First key</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Second key</translation>
    </message>
    <message>
        <source>New key</source>
        <translation>New key</translation>
    </message>
    <message>
        <source>New key:</source>
        <translation>New key:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>Choose a command in the list first.</source>
        <translation>Choose a command in the list first.</translation>
    </message>
    <message>
        <source>Key changed.</source>
        <translation>Key changed.</translation>
    </message>
    <message>
        <source>Key added.</source>
        <translation>Key added.</translation>
    </message>
    <message>
        <source>Key cleared.</source>
        <translation>Key cleared.</translation>
    </message>
    <message>
        <source>The game&apos;s own keys are back.</source>
        <translation>The game&apos;s own keys are back.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Keep the sound settings</source>
        <translation>Keep the sound settings</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Effects volume</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Background volume</translation>
    </message>
    <message>
        <source>Effects volume:</source>
        <translation>Effects volume:</translation>
    </message>
    <message>
        <source>Background volume:</source>
        <translation>Background volume:</translation>
    </message>
    <message>
        <source>Gamepad button</source>
        <translation>Gamepad button</translation>
    </message>
    <message>
        <source>New gamepad button</source>
        <translation>New gamepad button</translation>
    </message>
    <message>
        <source>New gamepad button:</source>
        <translation>New gamepad button:</translation>
    </message>
    <message>
        <source>Change button</source>
        <translation>Change button</translation>
    </message>
    <message>
        <source>Clear button</source>
        <translation>Clear button</translation>
    </message>
    <message>
        <source>Button changed.</source>
        <translation>Button changed.</translation>
    </message>
    <message>
        <source>Button cleared.</source>
        <translation>Button cleared.</translation>
    </message>
    <message>
        <source>This button already belongs to &quot;%1&quot;.</source>
        <translation>This button already belongs to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The buttons could not be saved; they hold until the game is closed.</source>
        <translation>The buttons could not be saved; they hold until the game is closed.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Neither HOME nor XDG_DATA_HOME names a folder where the game could keep your options and records.</source>
        <translation>Neither HOME nor XDG_DATA_HOME names a folder where the game could keep your options and records.</translation>
    </message>
    <message>
        <source>The folder where the game keeps your options and records cannot be created or written to:
%1
Check that it is yours and that the disk has room.</source>
        <translation>The folder where the game keeps your options and records cannot be created or written to:
%1
Check that it is yours and that the disk has room.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds are missing from:
%1
Install the game again.</source>
        <translation>The game&apos;s pictures and sounds are missing from:
%1
Install the game again.</translation>
    </message>
    <message>
        <source>The game could not be prepared to start.</source>
        <translation>The game could not be prepared to start.</translation>
    </message>
    <message>
        <source>Quorvale cannot start</source>
        <translation>Quorvale cannot start</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quorvale is already running.</source>
        <translation>Quorvale is already running.</translation>
    </message>
</context>
<context>
    <name>ResultCodes</name>
    <message>
        <source>This is not a Quorvale result code.</source>
        <translation>This is not a Quorvale result code.</translation>
    </message>
    <message>
        <source>This code is from another version of Quorvale.</source>
        <translation>This code is from another version of Quorvale.</translation>
    </message>
    <message>
        <source>This code is damaged.</source>
        <translation>This code is damaged.</translation>
    </message>
    <message>
        <source>This code has been altered: it is not a game the rules allow.</source>
        <translation>This code has been altered: it is not a game the rules allow.</translation>
    </message>
    <message>
        <source>Result code</source>
        <translation>Result code</translation>
    </message>
    <message>
        <source>There is no finished game to copy.</source>
        <translation>There is no finished game to copy.</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>copied</translation>
    </message>
    <message>
        <source>The result line was copied.</source>
        <translation>The result line was copied.</translation>
    </message>
    <message>
        <source>The clipboard holds no result code.</source>
        <translation>The clipboard holds no result code.</translation>
    </message>
</context>
<context>
    <name>SavedGameKeeper</name>
    <message>
        <source>C or a click here: continue, %1 points</source>
        <translation>C or a click here: continue, %1 points</translation>
    </message>
    <message>
        <source>A click here: continue, %1 points</source>
        <translation>A click here: continue, %1 points</translation>
    </message>
    <message>
        <source>%1 or a click here: continue, %2 points</source>
        <translation>%1 or a click here: continue, %2 points</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No errors</source>
        <translation>no errors</translation>
    </message>
    <message>
        <source>Cannot call this command after FSOUND_Init.  Call FSOUND_Close first</source>
        <translation>cannot call this command after FSOUND_Init.  Call FSOUND_Close first</translation>
    </message>
    <message>
        <source>This command failed because FSOUND_Init was not called</source>
        <translation>this command failed because FSOUND_Init was not called</translation>
    </message>
    <message>
        <source>Error initializing output device</source>
        <translation>error initializing output device</translation>
    </message>
    <message>
        <source>The output device is already in use and cannot be reused</source>
        <translation>the output device is already in use and cannot be reused</translation>
    </message>
    <message>
        <source>Playing the sound failed</source>
        <translation>playing the sound failed</translation>
    </message>
    <message>
        <source>Soundcard does not support the features needed for this soundsystem (16bit stereo output)</source>
        <translation>soundcard does not support the features needed for this soundsystem (16bit stereo output)</translation>
    </message>
    <message>
        <source>Error setting cooperative level for hardware</source>
        <translation>error setting cooperative level for hardware</translation>
    </message>
    <message>
        <source>Error creating hardware sound buffer</source>
        <translation>error creating hardware sound buffer</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>unknown file format</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>error loading file</translation>
    </message>
    <message>
        <source>Not enough memory or resources</source>
        <translation>not enough memory or resources</translation>
    </message>
    <message>
        <source>The version number of this file format is not supported</source>
        <translation>the version number of this file format is not supported</translation>
    </message>
    <message>
        <source>An invalid parameter was passed to this function</source>
        <translation>an invalid parameter was passed to this function</translation>
    </message>
    <message>
        <source>Tried to use an EAX command on a non EAX enabled channel or output</source>
        <translation>tried to use an EAX command on a non EAX enabled channel or output</translation>
    </message>
    <message>
        <source>Failed to allocate a new channel</source>
        <translation>failed to allocate a new channel</translation>
    </message>
    <message>
        <source>Recording is not supported on this machine</source>
        <translation>recording is not supported on this machine</translation>
    </message>
    <message>
        <source>Required Mediaplayer codec is not installed</source>
        <translation>required Mediaplayer codec is not installed</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error! Initializing sound</source>
        <translation>Error! Initializing sound</translation>
    </message>
    <message>
        <source>Error! Loading sound</source>
        <translation>Error! Loading sound</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>clear the board, one colour at a time</source>
        <translation>clear the board, one colour at a time</translation>
    </message>
    <message>
        <source>Click New game or press N</source>
        <translation>Click New game or press N</translation>
    </message>
    <message>
        <source>Click New game</source>
        <translation>Click New game</translation>
    </message>
    <message>
        <source>Click New game or press %1</source>
        <translation>Click New game or press %1</translation>
    </message>
</context>
<context>
    <name>TButton</name>
    <message>
        <source>Не могу загрузить скин кнопки из </source>
        <translation>Cannot load the button skin from </translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>quorvale::BoardNumberDialog</name>
    <message>
        <source>from 0 to %1</source>
        <translation>from 0 to %1</translation>
    </message>
    <message>
        <source>Type a board number, digits only, </source>
        <translation>Type a board number, digits only, </translation>
    </message>
    <message>
        <source>There is no such board: numbers go </source>
        <translation>There is no such board: numbers go </translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Board number</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Board number:</source>
        <translation>Board no.:</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in advanced mode.</source>
        <translation>Dealt at difficulty “%1”, in advanced mode.</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in normal mode.</source>
        <translation>Dealt at difficulty “%1”, in normal mode.</translation>
    </message>
</context>
<context>
    <name>quorvale::StatisticsDialog</name>
    <message>
        <source>easy</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>easy, advanced</source>
        <translation>easy, advanced</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>normal, advanced</source>
        <translation>normal, advanced</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>hard, advanced</source>
        <translation>hard, advanced</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>expert</translation>
    </message>
    <message>
        <source>expert, advanced</source>
        <translation>expert, advanced</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Cleared</translation>
    </message>
    <message>
        <source>Cleared
share</source>
        <translation>Cleared
share</translation>
    </message>
    <message>
        <source>Average
score</source>
        <translation>Average
score</translation>
    </message>
    <message>
        <source>Best
score</source>
        <translation>Best
score</translation>
    </message>
    <message>
        <source>Current
run</source>
        <translation>Current
run</translation>
    </message>
    <message>
        <source>Longest
run</source>
        <translation>Longest
run</translation>
    </message>
    <message>
        <source>Hinted</source>
        <translation>Hinted</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>A game with a hint counts only under &quot;Hinted&quot;.</source>
        <translation>A game with a hint counts only under &quot;Hinted&quot;.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Set every figure of the statistics back to 0?</source>
        <translation>Set every figure of the statistics back to 0?</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>days played</source>
        <translation>days played</translation>
    </message>
    <message>
        <source>current daily run</source>
        <translation>current daily run</translation>
    </message>
    <message>
        <source>longest daily run</source>
        <translation>longest daily run</translation>
    </message>
    <message>
        <source>Today&apos;s board, %1:</source>
        <translation>Today&apos;s board, %1:</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Не могу загрузить boxes</source>
        <translation>Cannot load boxes</translation>
    </message>
    <message>
        <source>Не могу загрузить сплеш</source>
        <translation>Cannot load the splash</translation>
    </message>
    <message>
        <source>Не могу загрузить скин</source>
        <translation>Cannot load the skin</translation>
    </message>
</context>
<context>
    <name>quorvale::TOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Advanced mode [On/Off]</source>
        <translation>Advanced mode [On/Off]</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Sound [on/off]</source>
        <translation>Sound [on/off]</translation>
    </message>
    <message>
        <source>Background sound [on/off]</source>
        <translation>Background sound [on/off]</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Vertical animation [on/off]</source>
        <translation>Vertical animation [on/off]</translation>
    </message>
    <message>
        <source>Horizontal animation [on/off]</source>
        <translation>Horizontal animation [on/off]</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>Boss is coming!</source>
        <translation>Boss is coming!</translation>
    </message>
</context>
<context>
    <name>quorvale::Tenter</name>
    <message>
        <source>New Record!</source>
        <translation>New Record!</translation>
    </message>
    <message>
        <source>You got a new record</source>
        <translation>You got a new record</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Your name</translation>
    </message>
</context>
<context>
    <name>quorvale::Trecords</name>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulty</translation>
    </message>
</context>
</TS>
