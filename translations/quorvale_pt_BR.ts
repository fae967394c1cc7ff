<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessibility</name>
    <message>
        <source>red dot</source>
        <translation>ponto vermelho</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>losango verde</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>anel azul</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>estrela amarela</translation>
    </message>
    <message>
        <source>purple cross</source>
        <translation>cruz roxa</translation>
    </message>
    <message>
        <source>sky blue bar</source>
        <translation>barra azul-celeste</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bônus: %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>group of %1, 1 point</source>
        <translation>grupo de %1, 1 ponto</translation>
    </message>
    <message>
        <source>group of %1, %2 points</source>
        <translation>grupo de %1, %2 pontos</translation>
    </message>
    <message>
        <source>Quorvale: clear the board, one colour at a time. Click New game to start</source>
        <translation>Quorvale: limpe o tabuleiro, uma cor de cada vez. Clique em Novo jogo para começar</translation>
    </message>
    <message>
        <source>GAME OVER, final score %1</source>
        <translation>FIM DE JOGO, pontuação final %1</translation>
    </message>
</context>
<context>
    <name>BoardLine</name>
    <message>
        <source>Board %1</source>
        <translation>Tabuleiro %1</translation>
    </message>
    <message>
        <source>proven %1</source>
        <translation>comprovado: %1</translation>
    </message>
    <message>
        <source>Board %1, played again from a result code, which proves %2 points.</source>
        <translation>Tabuleiro %1, jogado de novo a partir de um código de resultado que comprova %2 pontos.</translation>
    </message>
    <message>
        <source>par %1: %2</source>
        <translation>par %1: %2</translation>
    </message>
    <message>
        <source>Board %1, par %2. Your score against par: %3.</source>
        <translation>Tabuleiro %1, par %2. Sua pontuação em relação ao par: %3.</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source>Board %1, par %2.</source>
        <translation>Tabuleiro %1, par %2.</translation>
    </message>
    <message>
        <source>par …</source>
        <translation>par …</translation>
    </message>
    <message>
        <source>Board %1.</source>
        <translation>Tabuleiro %1.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cursor left</source>
        <translation>Cursor para a esquerda</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Cursor para a direita</translation>
    </message>
    <message>
        <source>Cursor up</source>
        <translation>Cursor para cima</translation>
    </message>
    <message>
        <source>Cursor down</source>
        <translation>Cursor para baixo</translation>
    </message>
    <message>
        <source>Remove the group</source>
        <translation>Remover o grupo</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Desfazer tudo</translation>
    </message>
    <message>
        <source>Redo all</source>
        <translation>Refazer tudo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Continue the saved game</source>
        <translation>Continuar o jogo salvo</translation>
    </message>
    <message>
        <source>Play this board again</source>
        <translation>Jogar este tabuleiro de novo</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Número do tabuleiro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Use a hint? This game will then not be recorded.</source>
        <translation>Usar uma dica? Então este jogo não será registrado.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no program to show it was found.
Open it in a web browser yourself:
%1</source>
        <translation>Não foi possível abrir a página de ajuda: nenhum programa para exibi-la foi encontrado.
Abra-a você mesmo em um navegador:
%1</translation>
    </message>
    <message>
        <source>This ends your unfinished game. Start a new one?</source>
        <translation>Isto encerra o seu jogo não terminado. Começar um novo?</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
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
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Tamanho normal</translation>
    </message>
    <message>
        <source>Today&apos;s board</source>
        <translation>Tabuleiro do dia</translation>
    </message>
    <message>
        <source>Copy the result</source>
        <translation>Copiar o resultado</translation>
    </message>
    <message>
        <source>Play a result code</source>
        <translation>Reproduzir um código de resultado</translation>
    </message>
    <message>
        <source>%1: today&apos;s board</source>
        <translation>%1: tabuleiro do dia</translation>
    </message>
    <message>
        <source>The help page %1 cannot be shown: it is not a readable file of at most 1 MiB.</source>
        <translation>Não é possível mostrar a página de ajuda %1: ela não é um arquivo legível de no máximo 1 MiB.</translation>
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
        <translation>especialista</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>GAME OVER</source>
        <translation>FIM DE JOGO</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PONTOS</translation>
    </message>
    <message>
        <source>BONUS</source>
        <translation>BÔNUS</translation>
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
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>o arquivo ou sua pasta é somente leitura</translation>
    </message>
    <message>
        <source>%1 was damaged and has been set aside as %2.</source>
        <translation>%1 estava danificado e foi posto de lado como %2.</translation>
    </message>
    <message>
        <source>The new record could not be stored in %1: %2. Play goes on.</source>
        <translation>O novo recorde não pôde ser gravado em %1: %2. O jogo continua.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. Play goes on; the next save tries again.</source>
        <translation>Não foi possível salvar %1: %2. O jogo continua; o próximo salvamento tentará de novo.</translation>
    </message>
    <message>
        <source>%1 could not be saved as the game closed: %2.</source>
        <translation>Não foi possível salvar %1 ao fechar o jogo: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>its permissions do not allow reading it</source>
        <translation>suas permissões não permitem lê-lo</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. It is kept as it is; play goes on without it.</source>
        <translation>Não foi possível ler %1: %2. Ele fica como está; o jogo continua sem ele.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>a link that leads nowhere</source>
        <translation>um link que não leva a lugar nenhum</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>um link para um pipe nomeado</translation>
    </message>
    <message>
        <source>a link to a device</source>
        <translation>um link para um dispositivo</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>um link para uma pasta</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>um link para um socket</translation>
    </message>
    <message>
        <source>a link to something that is no file</source>
        <translation>um link para algo que não é um arquivo</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>something that is no file</source>
        <translation>algo que não é um arquivo</translation>
    </message>
    <message>
        <source>Quorvale cannot keep its lock in this folder: %1 there is not a file but %2. Nothing has been changed. Move it out of the way and start Quorvale again.</source>
        <translation>O Quorvale não pode manter sua trava nesta pasta: ali %1 não é um arquivo, e sim %2. Nada foi alterado. Tire-o do caminho e inicie o Quorvale de novo.</translation>
    </message>
    <message>
        <source>Quorvale may be running on %1 with this folder. Start anyway?</source>
        <translation>O Quorvale pode estar em execução em %1 com esta pasta. Iniciar mesmo assim?</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>File I/O error...</source>
        <translation>Erro de arquivo...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>undo overloading... Please, report to e-mail</source>
        <translation>estouro do desfazer... Por favor, avise por e-mail</translation>
    </message>
    <message>
        <source>!!!!!!!It is impossible!!!!!!!!</source>
        <translation>!!!!!!!É impossível!!!!!!!!</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>Pressionar analógico esquerdo</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Pressionar analógico direito</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Botão superior esquerdo</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Botão superior direito</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Direcional para cima</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Direcional para baixo</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Direcional para a esquerda</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Direcional para a direita</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Paddle 1</source>
        <translation>Pá 1</translation>
    </message>
    <message>
        <source>Paddle 2</source>
        <translation>Pá 2</translation>
    </message>
    <message>
        <source>Paddle 3</source>
        <translation>Pá 3</translation>
    </message>
    <message>
        <source>Paddle 4</source>
        <translation>Pá 4</translation>
    </message>
    <message>
        <source>Touchpad press</source>
        <translation>Pressionar touchpad</translation>
    </message>
    <message>
        <source>Left trigger</source>
        <translation>Gatilho esquerdo</translation>
    </message>
    <message>
        <source>Right trigger</source>
        <translation>Gatilho direito</translation>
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
        <translation>Esta tecla já pertence a “%1”.</translation>
    </message>
    <message>
        <source>A command has two keys at most.</source>
        <translation>Um comando tem no máximo duas teclas.</translation>
    </message>
    <message>
        <source>This key cannot be used.</source>
        <translation>Esta tecla não pode ser usada.</translation>
    </message>
    <message>
        <source>The keys could not be saved; they hold until the game is closed.</source>
        <translation>Não foi possível salvar as teclas; elas valem até o jogo ser fechado.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Janelas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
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
        <translation>Comandos e suas teclas</translation>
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
        <translation>Velocidade das animações</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>Mais contraste</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Teclas…</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Velocidade das animações:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>First key</source>
        <translation>Primeira tecla</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Segunda tecla</translation>
    </message>
    <message>
        <source>New key</source>
        <translation>Nova tecla</translation>
    </message>
    <message>
        <source>New key:</source>
        <translation>Nova tecla:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Choose a command in the list first.</source>
        <translation>Escolha primeiro um comando na lista.</translation>
    </message>
    <message>
        <source>Key changed.</source>
        <translation>Tecla trocada.</translation>
    </message>
    <message>
        <source>Key added.</source>
        <translation>Tecla adicionada.</translation>
    </message>
    <message>
        <source>Key cleared.</source>
        <translation>Tecla removida.</translation>
    </message>
    <message>
        <source>The game&apos;s own keys are back.</source>
        <translation>As teclas originais do jogo voltaram.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Keep the sound settings</source>
        <translation>Manter as configurações de som</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volume dos efeitos</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Volume do fundo</translation>
    </message>
    <message>
        <source>Effects volume:</source>
        <translation>Volume dos efeitos:</translation>
    </message>
    <message>
        <source>Background volume:</source>
        <translation>Volume do fundo:</translation>
    </message>
    <message>
        <source>Gamepad button</source>
        <translation>Botão do controle</translation>
    </message>
    <message>
        <source>New gamepad button</source>
        <translation>Novo botão do controle</translation>
    </message>
    <message>
        <source>New gamepad button:</source>
        <translation>Novo botão do controle:</translation>
    </message>
    <message>
        <source>Change button</source>
        <translation>Alterar botão</translation>
    </message>
    <message>
        <source>Clear button</source>
        <translation>Remover botão</translation>
    </message>
    <message>
        <source>Button changed.</source>
        <translation>Botão alterado.</translation>
    </message>
    <message>
        <source>Button cleared.</source>
        <translation>Botão removido.</translation>
    </message>
    <message>
        <source>This button already belongs to &quot;%1&quot;.</source>
        <translation>Este botão já pertence a “%1”.</translation>
    </message>
    <message>
        <source>The buttons could not be saved; they hold until the game is closed.</source>
        <translation>Não foi possível salvar os botões; valem até o jogo ser fechado.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Neither HOME nor XDG_DATA_HOME names a folder where the game could keep your options and records.</source>
        <translation>Nem HOME nem XDG_DATA_HOME indicam uma pasta onde o jogo possa guardar suas opções e recordes.</translation>
    </message>
    <message>
        <source>The folder where the game keeps your options and records cannot be created or written to:
%1
Check that it is yours and that the disk has room.</source>
        <translation>Não é possível criar a pasta onde o jogo guarda suas opções e recordes, nem gravar nela:
%1
Verifique se ela é sua e se há espaço no disco.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds are missing from:
%1
Install the game again.</source>
        <translation>As imagens e os sons do jogo estão faltando em:
%1
Instale o jogo novamente.</translation>
    </message>
    <message>
        <source>The game could not be prepared to start.</source>
        <translation>Não foi possível preparar o jogo para iniciar.</translation>
    </message>
    <message>
        <source>Quorvale cannot start</source>
        <translation>O Quorvale não pode iniciar</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quorvale is already running.</source>
        <translation>O Quorvale já está em execução.</translation>
    </message>
</context>
<context>
    <name>ResultCodes</name>
    <message>
        <source>This is not a Quorvale result code.</source>
        <translation>Isto não é um código de resultado do Quorvale.</translation>
    </message>
    <message>
        <source>This code is from another version of Quorvale.</source>
        <translation>Este código é de outra versão do Quorvale.</translation>
    </message>
    <message>
        <source>This code is damaged.</source>
        <translation>Este código está danificado.</translation>
    </message>
    <message>
        <source>This code has been altered: it is not a game the rules allow.</source>
        <translation>Este código foi alterado: as regras não permitem essa partida.</translation>
    </message>
    <message>
        <source>Result code</source>
        <translation>Código de resultado</translation>
    </message>
    <message>
        <source>There is no finished game to copy.</source>
        <translation>Não há partida terminada para copiar.</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>copiado</translation>
    </message>
    <message>
        <source>The result line was copied.</source>
        <translation>A linha do resultado foi copiada.</translation>
    </message>
    <message>
        <source>The clipboard holds no result code.</source>
        <translation>A área de transferência não contém nenhum código de resultado.</translation>
    </message>
</context>
<context>
    <name>SavedGameKeeper</name>
    <message>
        <source>C or a click here: continue, %1 points</source>
        <translation>C ou um clique aqui: continuar, %1 pontos</translation>
    </message>
    <message>
        <source>A click here: continue, %1 points</source>
        <translation>Um clique aqui: continuar, %1 pontos</translation>
    </message>
    <message>
        <source>%1 or a click here: continue, %2 points</source>
        <translation>%1 ou um clique aqui: continuar, %2 pontos</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No errors</source>
        <translation>sem erros</translation>
    </message>
    <message>
        <source>Cannot call this command after FSOUND_Init.  Call FSOUND_Close first</source>
        <translation>este comando não pode vir após FSOUND_Init.  Chame FSOUND_Close antes</translation>
    </message>
    <message>
        <source>This command failed because FSOUND_Init was not called</source>
        <translation>o comando falhou porque FSOUND_Init não foi chamado</translation>
    </message>
    <message>
        <source>Error initializing output device</source>
        <translation>erro ao iniciar o dispositivo de saída</translation>
    </message>
    <message>
        <source>The output device is already in use and cannot be reused</source>
        <translation>o dispositivo de saída já está em uso</translation>
    </message>
    <message>
        <source>Playing the sound failed</source>
        <translation>falha ao tocar o som</translation>
    </message>
    <message>
        <source>Soundcard does not support the features needed for this soundsystem (16bit stereo output)</source>
        <translation>a placa de som não suporta o necessário (saída estéreo de 16 bits)</translation>
    </message>
    <message>
        <source>Error setting cooperative level for hardware</source>
        <translation>erro ao definir o nível cooperativo do hardware</translation>
    </message>
    <message>
        <source>Error creating hardware sound buffer</source>
        <translation>erro ao criar o buffer de som do hardware</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>formato de arquivo desconhecido</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>erro ao carregar o arquivo</translation>
    </message>
    <message>
        <source>Not enough memory or resources</source>
        <translation>memória ou recursos insuficientes</translation>
    </message>
    <message>
        <source>The version number of this file format is not supported</source>
        <translation>esta versão do formato de arquivo não é suportada</translation>
    </message>
    <message>
        <source>An invalid parameter was passed to this function</source>
        <translation>um parâmetro inválido foi passado a esta função</translation>
    </message>
    <message>
        <source>Tried to use an EAX command on a non EAX enabled channel or output</source>
        <translation>comando EAX em canal ou saída sem EAX</translation>
    </message>
    <message>
        <source>Failed to allocate a new channel</source>
        <translation>não foi possível alocar um novo canal</translation>
    </message>
    <message>
        <source>Recording is not supported on this machine</source>
        <translation>a gravação não é suportada neste computador</translation>
    </message>
    <message>
        <source>Required Mediaplayer codec is not installed</source>
        <translation>o codec do Mediaplayer necessário não está instalado</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error! Initializing sound</source>
        <translation>Erro! Início do som</translation>
    </message>
    <message>
        <source>Error! Loading sound</source>
        <translation>Erro! Carregando som</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>clear the board, one colour at a time</source>
        <translation>limpe o tabuleiro, uma cor de cada vez</translation>
    </message>
    <message>
        <source>Click New game or press N</source>
        <translation>Clique em Novo jogo ou tecle N</translation>
    </message>
    <message>
        <source>Click New game</source>
        <translation>Clique em Novo jogo</translation>
    </message>
    <message>
        <source>Click New game or press %1</source>
        <translation>Clique em Novo jogo ou tecle %1</translation>
    </message>
</context>
<context>
    <name>TButton</name>
    <message>
        <source>Не могу загрузить скин кнопки из </source>
        <translation>Não foi possível carregar a imagem do botão de </translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Erro</translation>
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
        <translation>Digite um número de tabuleiro, só dígitos, </translation>
    </message>
    <message>
        <source>There is no such board: numbers go </source>
        <translation>Esse tabuleiro não existe: os números vão </translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Número do tabuleiro</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Board number:</source>
        <translation>Tabuleiro nº:</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in advanced mode.</source>
        <translation>Distribuído na dificuldade “%1”, no modo avançado.</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in normal mode.</source>
        <translation>Distribuído na dificuldade “%1”, no modo normal.</translation>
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
        <translation>fácil, avançado</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>normal, advanced</source>
        <translation>normal, avançado</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>hard, advanced</source>
        <translation>difícil, avançado</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>especialista</translation>
    </message>
    <message>
        <source>expert, advanced</source>
        <translation>especialista, av.</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Iniciados</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminados</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Limpos</translation>
    </message>
    <message>
        <source>Cleared
share</source>
        <translation>Taxa
limpos</translation>
    </message>
    <message>
        <source>Average
score</source>
        <translation>Média
pontos</translation>
    </message>
    <message>
        <source>Best
score</source>
        <translation>Melhor
pontos</translation>
    </message>
    <message>
        <source>Current
run</source>
        <translation>Série
atual</translation>
    </message>
    <message>
        <source>Longest
run</source>
        <translation>Maior
série</translation>
    </message>
    <message>
        <source>Hinted</source>
        <translation>Com
dica</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>A game with a hint counts only under &quot;Hinted&quot;.</source>
        <translation>Um jogo com dica só conta em “Com dica”.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set every figure of the statistics back to 0?</source>
        <translation>Zerar todos os números das estatísticas?</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>days played</source>
        <translation>dias jogados</translation>
    </message>
    <message>
        <source>current daily run</source>
        <translation>sequência diária atual</translation>
    </message>
    <message>
        <source>longest daily run</source>
        <translation>maior sequência diária</translation>
    </message>
    <message>
        <source>Today&apos;s board, %1:</source>
        <translation>Tabuleiro do dia, %1:</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Не могу загрузить boxes</source>
        <translation>Não foi possível carregar boxes</translation>
    </message>
    <message>
        <source>Не могу загрузить сплеш</source>
        <translation>Não foi possível carregar a abertura</translation>
    </message>
    <message>
        <source>Не могу загрузить скин</source>
        <translation>Não foi possível carregar o visual</translation>
    </message>
</context>
<context>
    <name>quorvale::TOptions</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Advanced mode [On/Off]</source>
        <translation>Modo avançado [lig/desl]</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Sound [on/off]</source>
        <translation>Som [lig/desl]</translation>
    </message>
    <message>
        <source>Background sound [on/off]</source>
        <translation>Som de fundo [lig/desl]</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animação</translation>
    </message>
    <message>
        <source>Vertical animation [on/off]</source>
        <translation>Animação vertical [lig/desl]</translation>
    </message>
    <message>
        <source>Horizontal animation [on/off]</source>
        <translation>Animação horiz. [lig/desl]</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Boss is coming!</source>
        <translation>O chefe vem aí!</translation>
    </message>
</context>
<context>
    <name>quorvale::Tenter</name>
    <message>
        <source>New Record!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>You got a new record</source>
        <translation>Você fez um novo recorde</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
</context>
<context>
    <name>quorvale::Trecords</name>
    <message>
        <source>Records</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
</context>
</TS>
