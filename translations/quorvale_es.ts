<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>red dot</source>
        <translation>punto rojo</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>rombo verde</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>anillo azul</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>estrella amarilla</translation>
    </message>
    <message>
        <source>purple cross</source>
        <translation>cruz morada</translation>
    </message>
    <message>
        <source>sky blue bar</source>
        <translation>barra celeste</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonificación: %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>group of %1, 1 point</source>
        <translation>grupo de %1, 1 punto</translation>
    </message>
    <message>
        <source>group of %1, %2 points</source>
        <translation>grupo de %1, %2 puntos</translation>
    </message>
    <message>
        <source>Quorvale: clear the board, one colour at a time. Click New game to start</source>
        <translation>Quorvale: vacíe el tablero, un color cada vez. Pulse Partida nueva para empezar</translation>
    </message>
    <message>
        <source>GAME OVER, final score %1</source>
        <translation>FIN DEL JUEGO, puntuación final %1</translation>
    </message>
</context>
<context>
    <name>BoardLine</name>
    <message>
        <source>Board %1</source>
        <translation>Tablero %1</translation>
    </message>
    <message>
        <source>proven %1</source>
        <translation>probado: %1</translation>
    </message>
    <message>
        <source>Board %1, played again from a result code, which proves %2 points.</source>
        <translation>Tablero %1, jugado de nuevo desde un código de resultado que prueba %2 puntos.</translation>
    </message>
    <message>
        <source>par %1: %2</source>
        <translation>par %1: %2</translation>
    </message>
    <message>
        <source>Board %1, par %2. Your score against par: %3.</source>
        <translation>Tablero %1, par %2. Su puntuación frente al par: %3.</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source>Board %1, par %2.</source>
        <translation>Tablero %1, par %2.</translation>
    </message>
    <message>
        <source>par …</source>
        <translation>par …</translation>
    </message>
    <message>
        <source>Board %1.</source>
        <translation>Tablero %1.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cursor left</source>
        <translation>Cursor a la izquierda</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Cursor a la derecha</translation>
    </message>
    <message>
        <source>Cursor up</source>
        <translation>Cursor arriba</translation>
    </message>
    <message>
        <source>Cursor down</source>
        <translation>Cursor abajo</translation>
    </message>
    <message>
        <source>Remove the group</source>
        <translation>Quitar el grupo</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Deshacer todo</translation>
    </message>
    <message>
        <source>Redo all</source>
        <translation>Rehacer todo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Continue the saved game</source>
        <translation>Continuar la partida guardada</translation>
    </message>
    <message>
        <source>Play this board again</source>
        <translation>Jugar otra vez este tablero</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Número de tablero</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Use a hint? This game will then not be recorded.</source>
        <translation>¿Usar una pista? Entonces esta partida no se registrará.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no program to show it was found.
Open it in a web browser yourself:
%1</source>
        <translation>No se pudo abrir la página de ayuda: no se encontró ningún programa para mostrarla.
Ábrala usted mismo en un navegador web:
%1</translation>
    </message>
    <message>
        <source>This ends your unfinished game. Start a new one?</source>
        <translation>Esto termina su partida sin acabar. ¿Empezar una nueva?</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>Today&apos;s board</source>
        <translation>Tablero del día</translation>
    </message>
    <message>
        <source>Copy the result</source>
        <translation>Copiar el resultado</translation>
    </message>
    <message>
        <source>Play a result code</source>
        <translation>Reproducir un código de resultado</translation>
    </message>
    <message>
        <source>%1: today&apos;s board</source>
        <translation>%1: tablero del día</translation>
    </message>
    <message>
        <source>The help page %1 cannot be shown: it is not a readable file of at most 1 MiB.</source>
        <translation>No se puede mostrar la página de ayuda %1: no es un archivo legible de 1 MiB como máximo.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>experto</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DEL JUEGO</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNTOS</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>BONO</translation>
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
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>el archivo o su carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>%1 was damaged and has been set aside as %2.</source>
        <translation>%1 estaba dañado y se ha apartado como %2.</translation>
    </message>
    <message>
        <source>The new record could not be stored in %1: %2. Play goes on.</source>
        <translation>El nuevo récord no se pudo guardar en %1: %2. El juego continúa.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. Play goes on; the next save tries again.</source>
        <translation>No se pudo guardar %1: %2. El juego continúa; el próximo guardado lo intentará de nuevo.</translation>
    </message>
    <message>
        <source>%1 could not be saved as the game closed: %2.</source>
        <translation>No se pudo guardar %1 al cerrar el juego: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its permissions do not allow reading it</source>
        <translation>sus permisos no permiten leerlo</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. It is kept as it is; play goes on without it.</source>
        <translation>No se pudo leer %1: %2. Se conserva tal como está; el juego continúa sin él.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>a link that leads nowhere</source>
        <translation>un enlace que no lleva a ninguna parte</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>un enlace a una tubería con nombre</translation>
    </message>
    <message>
        <source>a link to a device</source>
        <translation>un enlace a un dispositivo</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>un enlace a una carpeta</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>un enlace a un socket</translation>
    </message>
    <message>
        <source>a link to something that is no file</source>
        <translation>un enlace a algo que no es un archivo</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something that is no file</source>
        <translation>algo que no es un archivo</translation>
    </message>
    <message>
        <source>Quorvale cannot keep its lock in this folder: %1 there is not a file but %2. Nothing has been changed. Move it out of the way and start Quorvale again.</source>
        <translation>Quorvale no puede guardar su bloqueo en esta carpeta: allí %1 no es un archivo, sino %2. No se ha cambiado nada. Apártelo y vuelva a iniciar Quorvale.</translation>
    </message>
    <message>
        <source>Quorvale may be running on %1 with this folder. Start anyway?</source>
        <translation>Puede que Quorvale se esté ejecutando en %1 con esta carpeta. ¿Iniciar de todos modos?</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>File I/O error...</source>
        <translation>Error de archivo...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>undo overloading... Please, report to e-mail</source>
        <translation>desbordamiento de deshacer... Por favor, avise por correo</translation>
    </message>
    <message>
        <source>!!!!!!!It is impossible!!!!!!!!</source>
        <translation>!!!!!!!¡Es imposible!!!!!!!!</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>Pulsar stick izquierdo</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Pulsar stick derecho</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Botón superior izquierdo</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Botón superior derecho</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Cruceta arriba</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Cruceta abajo</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Cruceta izquierda</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Cruceta derecha</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Paddle 1</source>
        <translation>Pala 1</translation>
    </message>
    <message>
        <source>Paddle 2</source>
        <translation>Pala 2</translation>
    </message>
    <message>
        <source>Paddle 3</source>
        <translation>Pala 3</translation>
    </message>
    <message>
        <source>Paddle 4</source>
        <translation>Pala 4</translation>
    </message>
    <message>
        <source>Touchpad press</source>
        <translation>Pulsar panel táctil</translation>
    </message>
    <message>
        <source>Left trigger</source>
        <translation>Gatillo izquierdo</translation>
    </message>
    <message>
        <source>Right trigger</source>
        <translation>Gatillo derecho</translation>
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
        <translation>Esta tecla ya pertenece a «%1».</translation>
    </message>
    <message>
        <source>A command has two keys at most.</source>
        <translation>Un comando tiene como mucho dos teclas.</translation>
    </message>
    <message>
        <source>This key cannot be used.</source>
        <translation>Esta tecla no se puede usar.</translation>
    </message>
    <message>
        <source>The keys could not be saved; they hold until the game is closed.</source>
        <translation>No se pudieron guardar las teclas; valen hasta que se cierre el juego.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Commands and their keys</source>
        <translation>Comandos y sus teclas</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Velocidad de las animaciones</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>Más contraste</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Teclas…</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Velocidad de las animaciones:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>First key</source>
        <translation>Primera tecla</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Segunda tecla</translation>
    </message>
    <message>
        <source>New key</source>
        <translation>Tecla nueva</translation>
    </message>
    <message>
        <source>New key:</source>
        <translation>Tecla nueva:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar las predeterminadas</translation>
    </message>
    <message>
        <source>Choose a command in the list first.</source>
        <translation>Elija primero un comando de la lista.</translation>
    </message>
    <message>
        <source>Key changed.</source>
        <translation>Tecla cambiada.</translation>
    </message>
    <message>
        <source>Key added.</source>
        <translation>Tecla añadida.</translation>
    </message>
    <message>
        <source>Key cleared.</source>
        <translation>Tecla quitada.</translation>
    </message>
    <message>
        <source>The game&apos;s own keys are back.</source>
        <translation>Vuelven las teclas propias del juego.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Keep the sound settings</source>
        <translation>Conservar los ajustes de sonido</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volumen de los efectos</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Volumen del fondo</translation>
    </message>
    <message>
        <source>Effects volume:</source>
        <translation>Volumen de los efectos:</translation>
    </message>
    <message>
        <source>Background volume:</source>
        <translation>Volumen del fondo:</translation>
    </message>
    <message>
        <source>Gamepad button</source>
        <translation>Botón del mando</translation>
    </message>
    <message>
        <source>New gamepad button</source>
        <translation>Nuevo botón del mando</translation>
    </message>
    <message>
        <source>New gamepad button:</source>
        <translation>Nuevo botón del mando:</translation>
    </message>
    <message>
        <source>Change button</source>
        <translation>Cambiar botón</translation>
    </message>
    <message>
        <source>Clear button</source>
        <translation>Quitar botón</translation>
    </message>
    <message>
        <source>Button changed.</source>
        <translation>Botón cambiado.</translation>
    </message>
    <message>
        <source>Button cleared.</source>
        <translation>Botón quitado.</translation>
    </message>
    <message>
        <source>This button already belongs to &quot;%1&quot;.</source>
        <translation>Este botón ya pertenece a «%1».</translation>
    </message>
    <message>
        <source>The buttons could not be saved; they hold until the game is closed.</source>
        <translation>No se pudieron guardar los botones; valen hasta que se cierre el juego.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Neither HOME nor XDG_DATA_HOME names a folder where the game could keep your options and records.</source>
        <translation>Ni HOME ni XDG_DATA_HOME indican una carpeta donde el juego pueda guardar sus opciones y récords.</translation>
    </message>
    <message>
        <source>The folder where the game keeps your options and records cannot be created or written to:
%1
Check that it is yours and that the disk has room.</source>
        <translation>No se puede crear la carpeta donde el juego guarda sus opciones y récords, ni escribir en ella:
%1
Compruebe que es suya y que queda espacio en el disco.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds are missing from:
%1
Install the game again.</source>
        <translation>Faltan las imágenes y los sonidos del juego en:
%1
Vuelva a instalar el juego.</translation>
    </message>
    <message>
        <source>The game could not be prepared to start.</source>
        <translation>No se pudo preparar el juego para iniciarse.</translation>
    </message>
    <message>
        <source>Quorvale cannot start</source>
        <translation>Quorvale no puede iniciarse</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quorvale is already running.</source>
        <translation>Quorvale ya se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>ResultCodes</name>
    <message>
        <source>This is not a Quorvale result code.</source>
        <translation>Esto no es un código de resultado de Quorvale.</translation>
    </message>
    <message>
        <source>This code is from another version of Quorvale.</source>
        <translation>Este código es de otra versión de Quorvale.</translation>
    </message>
    <message>
        <source>This code is damaged.</source>
        <translation>Este código está dañado.</translation>
    </message>
    <message>
        <source>This code has been altered: it is not a game the rules allow.</source>
        <translation>Este código fue alterado: las reglas no permiten esa partida.</translation>
    </message>
    <message>
        <source>Result code</source>
        <translation>Código de resultado</translation>
    </message>
    <message>
        <source>There is no finished game to copy.</source>
        <translation>No hay ninguna partida terminada que copiar.</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>copiado</translation>
    </message>
    <message>
        <source>The result line was copied.</source>
        <translation>Se ha copiado la línea del resultado.</translation>
    </message>
    <message>
        <source>The clipboard holds no result code.</source>
        <translation>El portapapeles no contiene ningún código de resultado.</translation>
    </message>
</context>
<context>
    <name>SavedGameKeeper</name>
    <message>
        <source>C or a click here: continue, %1 points</source>
        <translation>C o un clic aquí: continuar, %1 puntos</translation>
    </message>
    <message>
        <source>A click here: continue, %1 points</source>
        <translation>Un clic aquí: continuar, %1 puntos</translation>
    </message>
    <message>
        <source>%1 or a click here: continue, %2 points</source>
        <translation>%1 o un clic aquí: continuar, %2 puntos</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No errors</source>
        <translation>sin errores</translation>
    </message>
    <message>
        <source>Cannot call this command after FSOUND_Init.  Call FSOUND_Close first</source>
        <translation>no se puede usar esta orden tras FSOUND_Init.  Llame antes a FSOUND_Close</translation>
    </message>
    <message>
        <source>This command failed because FSOUND_Init was not called</source>
        <translation>la orden falló porque no se llamó a FSOUND_Init</translation>
    </message>
    <message>
        <source>Error initializing output device</source>
        <translation>error al iniciar el dispositivo de salida</translation>
    </message>
    <message>
        <source>The output device is already in use and cannot be reused</source>
        <translation>el dispositivo de salida ya está en uso</translation>
    </message>
    <message>
        <source>Playing the sound failed</source>
        <translation>no se pudo reproducir el sonido</translation>
    </message>
    <message>
        <source>Soundcard does not support the features needed for this soundsystem (16bit stereo output)</source>
        <translation>la tarjeta de sonido no admite lo necesario (salida estéreo de 16 bits)</translation>
    </message>
    <message>
        <source>Error setting cooperative level for hardware</source>
        <translation>error al fijar el nivel cooperativo del hardware</translation>
    </message>
    <message>
        <source>Error creating hardware sound buffer</source>
        <translation>error al crear el búfer de sonido del hardware</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>archivo no encontrado</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>formato de archivo desconocido</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>error al cargar el archivo</translation>
    </message>
    <message>
        <source>Not enough memory or resources</source>
        <translation>memoria o recursos insuficientes</translation>
    </message>
    <message>
        <source>The version number of this file format is not supported</source>
        <translation>esta versión del formato de archivo no está admitida</translation>
    </message>
    <message>
        <source>An invalid parameter was passed to this function</source>
        <translation>se pasó un parámetro no válido a esta función</translation>
    </message>
    <message>
        <source>Tried to use an EAX command on a non EAX enabled channel or output</source>
        <translation>orden EAX en un canal o salida sin EAX</translation>
    </message>
    <message>
        <source>Failed to allocate a new channel</source>
        <translation>no se pudo asignar un canal nuevo</translation>
    </message>
    <message>
        <source>Recording is not supported on this machine</source>
        <translation>la grabación no está admitida en este equipo</translation>
    </message>
    <message>
        <source>Required Mediaplayer codec is not installed</source>
        <translation>falta el códec de Mediaplayer necesario</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error! Initializing sound</source>
        <translation>¡Error! Inicio del sonido</translation>
    </message>
    <message>
        <source>Error! Loading sound</source>
        <translation>¡Error! Carga del sonido</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>clear the board, one colour at a time</source>
        <translation>vacíe el tablero, un color cada vez</translation>
    </message>
    <message>
        <source>Click New game or press N</source>
        <translation>Pulse Partida nueva o la tecla N</translation>
    </message>
    <message>
        <source>Click New game</source>
        <translation>Pulse Partida nueva</translation>
    </message>
    <message>
        <source>Click New game or press %1</source>
        <translation>Pulse Partida nueva o la tecla %1</translation>
    </message>
</context>
<context>
    <name>TButton</name>
    <message>
        <source>Не могу загрузить скин кнопки из </source>
        <translation>No se puede cargar la imagen del botón de </translation>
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
        <translation>de 0 a %1</translation>
    </message>
    <message>
        <source>Type a board number, digits only, </source>
        <translation>Escriba un número de tablero, solo cifras, </translation>
    </message>
    <message>
        <source>There is no such board: numbers go </source>
        <translation>Ese tablero no existe: los números van </translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Número de tablero</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Board number:</source>
        <translation>Tablero n.º:</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in advanced mode.</source>
        <translation>Repartido en dificultad «%1», en modo avanzado.</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in normal mode.</source>
        <translation>Repartido en dificultad «%1», en modo normal.</translation>
    </message>
</context>
<context>
    <name>quorvale::StatisticsDialog</name>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>easy, advanced</source>
        <translation>fácil, avanzado</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>normal, advanced</source>
        <translation>normal, avanzado</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>hard, advanced</source>
        <translation>difícil, avanzado</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>experto</translation>
    </message>
    <message>
        <source>expert, advanced</source>
        <translation>experto, avanzado</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Iniciadas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminadas</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Vaciadas</translation>
    </message>
    <message>
        <source>Cleared
share</source>
        <translation>Tasa
vaciadas</translation>
    </message>
    <message>
        <source>Average
score</source>
        <translation>Media
puntos</translation>
    </message>
    <message>
        <source>Best
score</source>
        <translation>Mejor
puntos</translation>
    </message>
    <message>
        <source>Current
run</source>
        <translation>Racha
actual</translation>
    </message>
    <message>
        <source>Longest
run</source>
        <translation>Racha
máx.</translation>
    </message>
    <message>
        <source>Hinted</source>
        <translation>Con
pista</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>A game with a hint counts only under &quot;Hinted&quot;.</source>
        <translation>Una partida con pista solo cuenta en «Con pista».</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Set every figure of the statistics back to 0?</source>
        <translation>¿Poner a 0 todas las estadísticas?</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>days played</source>
        <translation>días jugados</translation>
    </message>
    <message>
        <source>current daily run</source>
        <translation>racha diaria actual</translation>
    </message>
    <message>
        <source>longest daily run</source>
        <translation>racha diaria más larga</translation>
    </message>
    <message>
        <source>Today&apos;s board, %1:</source>
        <translation>Tablero del día, %1:</translation>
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
        <translation>No se puede cargar boxes</translation>
    </message>
    <message>
        <source>Не могу загрузить сплеш</source>
        <translation>No se puede cargar la portada</translation>
    </message>
    <message>
        <source>Не могу загрузить скин</source>
        <translation>No se puede cargar la apariencia</translation>
    </message>
</context>
<context>
    <name>quorvale::TOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Advanced mode [On/Off]</source>
        <translation>Modo avanzado [sí/no]</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound [on/off]</source>
        <translation>Sonido [sí/no]</translation>
    </message>
    <message>
        <source>Background sound [on/off]</source>
        <translation>Sonido de fondo [sí/no]</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Vertical animation [on/off]</source>
        <translation>Animación vertical [sí/no]</translation>
    </message>
    <message>
        <source>Horizontal animation [on/off]</source>
        <translation>Animación horizontal [sí/no]</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Boss is coming!</source>
        <translation>¡Que viene el jefe!</translation>
    </message>
</context>
<context>
    <name>quorvale::Tenter</name>
    <message>
        <source>New Record!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>You got a new record</source>
        <translation>Ha logrado un nuevo récord</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Su nombre</translation>
    </message>
</context>
<context>
    <name>quorvale::Trecords</name>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
</context>
</TS>
