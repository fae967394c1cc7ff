<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>red dot</source>
        <translation>point rouge</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>losange vert</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>anneau bleu</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>étoile jaune</translation>
    </message>
    <message>
        <source>purple cross</source>
        <translation>croix violette</translation>
    </message>
    <message>
        <source>sky blue bar</source>
        <translation>barre bleu ciel</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus : %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>group of %1, 1 point</source>
        <translation>groupe de %1, 1 point</translation>
    </message>
    <message>
        <source>group of %1, %2 points</source>
        <translation>groupe de %1, %2 points</translation>
    </message>
    <message>
        <source>Quorvale: clear the board, one colour at a time. Click New game to start</source>
        <translation>Quorvale : videz le plateau, une couleur à la fois. Cliquez sur Nouvelle partie pour commencer</translation>
    </message>
    <message>
        <source>GAME OVER, final score %1</source>
        <translation>FIN DU JEU, score final %1</translation>
    </message>
</context>
<context>
    <name>BoardLine</name>
    <message>
        <source>Board %1</source>
        <translation>Plateau %1</translation>
    </message>
    <message>
        <source>proven %1</source>
        <translation>prouvé : %1</translation>
    </message>
    <message>
        <source>Board %1, played again from a result code, which proves %2 points.</source>
        <translation>Plateau %1, rejoué d&apos;après un code de résultat qui prouve %2 points.</translation>
    </message>
    <message>
        <source>par %1: %2</source>
        <translation>par %1 : %2</translation>
    </message>
    <message>
        <source>Board %1, par %2. Your score against par: %3.</source>
        <translation>Plateau %1, par %2. Votre score par rapport au par : %3.</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source>Board %1, par %2.</source>
        <translation>Plateau %1, par %2.</translation>
    </message>
    <message>
        <source>par …</source>
        <translation>par …</translation>
    </message>
    <message>
        <source>Board %1.</source>
        <translation>Plateau %1.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Cursor left</source>
        <translation>Curseur à gauche</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Curseur à droite</translation>
    </message>
    <message>
        <source>Cursor up</source>
        <translation>Curseur vers le haut</translation>
    </message>
    <message>
        <source>Cursor down</source>
        <translation>Curseur vers le bas</translation>
    </message>
    <message>
        <source>Remove the group</source>
        <translation>Retirer le groupe</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>Redo all</source>
        <translation>Tout rétablir</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Continue the saved game</source>
        <translation>Reprendre la partie sauvegardée</translation>
    </message>
    <message>
        <source>Play this board again</source>
        <translation>Rejouer ce plateau</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Numéro de plateau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Use a hint? This game will then not be recorded.</source>
        <translation>Utiliser un indice ? Cette partie ne sera alors pas enregistrée.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no program to show it was found.
Open it in a web browser yourself:
%1</source>
        <translation>La page d&apos;aide n&apos;a pas pu être ouverte : aucun programme pour l&apos;afficher n&apos;a été trouvé.
Ouvrez-la vous-même dans un navigateur web :
%1</translation>
    </message>
    <message>
        <source>This ends your unfinished game. Start a new one?</source>
        <translation>Cela met fin à votre partie inachevée. En commencer une nouvelle ?</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Taille normale</translation>
    </message>
    <message>
        <source>Today&apos;s board</source>
        <translation>Plateau du jour</translation>
    </message>
    <message>
        <source>Copy the result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Play a result code</source>
        <translation>Rejouer un code de résultat</translation>
    </message>
    <message>
        <source>%1: today&apos;s board</source>
        <translation>%1 : plateau du jour</translation>
    </message>
    <message>
        <source>The help page %1 cannot be shown: it is not a readable file of at most 1 MiB.</source>
        <translation>Impossible d’afficher la page d’aide %1 : ce n’est pas un fichier lisible d’au plus 1 Mio.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difficile</translation>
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
        <translation>FIN DU JEU</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>POINTS</translation>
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
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a sound that failed to load: %1 the failure, %2 the error, %3 the file</comment>
        <translation>%1 : %2 (%3)</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>the sound that failed to start: %1 the failure, %2 the error</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>le fichier ou son dossier est en lecture seule</translation>
    </message>
    <message>
        <source>%1 was damaged and has been set aside as %2.</source>
        <translation>%1 était endommagé et a été mis de côté sous le nom %2.</translation>
    </message>
    <message>
        <source>The new record could not be stored in %1: %2. Play goes on.</source>
        <translation>Le nouveau record n’a pas pu être enregistré dans %1 : %2. La partie continue.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. Play goes on; the next save tries again.</source>
        <translation>%1 n’a pas pu être enregistré : %2. La partie continue ; le prochain enregistrement réessaiera.</translation>
    </message>
    <message>
        <source>%1 could not be saved as the game closed: %2.</source>
        <translation>%1 n’a pas pu être enregistré à la fermeture du jeu : %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its permissions do not allow reading it</source>
        <translation>ses droits d’accès n’en permettent pas la lecture</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. It is kept as it is; play goes on without it.</source>
        <translation>Impossible de lire %1 : %2. Il est laissé tel quel ; la partie continue sans lui.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>a link that leads nowhere</source>
        <translation>un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>un lien vers un tube nommé</translation>
    </message>
    <message>
        <source>a link to a device</source>
        <translation>un lien vers un périphérique</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>un lien vers un dossier</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>un lien vers une socket</translation>
    </message>
    <message>
        <source>a link to something that is no file</source>
        <translation>un lien vers quelque chose qui n’est pas un fichier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>something that is no file</source>
        <translation>quelque chose qui n’est pas un fichier</translation>
    </message>
    <message>
        <source>Quorvale cannot keep its lock in this folder: %1 there is not a file but %2. Nothing has been changed. Move it out of the way and start Quorvale again.</source>
        <translation>Quorvale ne peut pas poser son verrou dans ce dossier : %1 n’y est pas un fichier mais %2. Rien n’a été modifié. Déplacez-le, puis relancez Quorvale.</translation>
    </message>
    <message>
        <source>Quorvale may be running on %1 with this folder. Start anyway?</source>
        <translation>Quorvale est peut-être en cours d’exécution sur %1 avec ce dossier. Démarrer quand même ?</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>File I/O error...</source>
        <translation>Erreur de fichier...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>undo overloading... Please, report to e-mail</source>
        <translation>dépassement de l&apos;annulation... Merci de le signaler par e-mail</translation>
    </message>
    <message>
        <source>!!!!!!!It is impossible!!!!!!!!</source>
        <translation>!!!!!!!C&apos;est impossible!!!!!!!!</translation>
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
        <translation>Retour</translation>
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
        <translation>Clic du stick gauche</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Clic du stick droit</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Bouton supérieur gauche</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Bouton supérieur droit</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Croix haut</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Croix bas</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Croix gauche</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Croix droite</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Paddle 1</source>
        <translation>Palette 1</translation>
    </message>
    <message>
        <source>Paddle 2</source>
        <translation>Palette 2</translation>
    </message>
    <message>
        <source>Paddle 3</source>
        <translation>Palette 3</translation>
    </message>
    <message>
        <source>Paddle 4</source>
        <translation>Palette 4</translation>
    </message>
    <message>
        <source>Touchpad press</source>
        <translation>Clic du pavé tactile</translation>
    </message>
    <message>
        <source>Left trigger</source>
        <translation>Gâchette gauche</translation>
    </message>
    <message>
        <source>Right trigger</source>
        <translation>Gâchette droite</translation>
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
        <translation>Cette touche appartient déjà à « %1 ».</translation>
    </message>
    <message>
        <source>A command has two keys at most.</source>
        <translation>Une commande a deux touches au plus.</translation>
    </message>
    <message>
        <source>This key cannot be used.</source>
        <translation>Cette touche ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>The keys could not be saved; they hold until the game is closed.</source>
        <translation>Les touches n’ont pas pu être enregistrées ; elles valent jusqu’à la fermeture du jeu.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Commands and their keys</source>
        <translation>Commandes et leurs touches</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Vitesse des animations</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>Plus de contraste</translation>
    </message>
    <message>
        <source>Keys…</source>
        <translation>Touches…</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Vitesse des animations :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>First key</source>
        <translation>Première touche</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Deuxième touche</translation>
    </message>
    <message>
        <source>New key</source>
        <translation>Nouvelle touche</translation>
    </message>
    <message>
        <source>New key:</source>
        <translation>Nouvelle touche :</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les touches d’origine</translation>
    </message>
    <message>
        <source>Choose a command in the list first.</source>
        <translation>Choisissez d’abord une commande dans la liste.</translation>
    </message>
    <message>
        <source>Key changed.</source>
        <translation>Touche changée.</translation>
    </message>
    <message>
        <source>Key added.</source>
        <translation>Touche ajoutée.</translation>
    </message>
    <message>
        <source>Key cleared.</source>
        <translation>Touche retirée.</translation>
    </message>
    <message>
        <source>The game&apos;s own keys are back.</source>
        <translation>Les touches d’origine du jeu sont rétablies.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Keep the sound settings</source>
        <translation>Garder les réglages du son</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volume des effets</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Volume du fond sonore</translation>
    </message>
    <message>
        <source>Effects volume:</source>
        <translation>Volume des effets :</translation>
    </message>
    <message>
        <source>Background volume:</source>
        <translation>Volume du fond sonore :</translation>
    </message>
    <message>
        <source>Gamepad button</source>
        <translation>Bouton de manette</translation>
    </message>
    <message>
        <source>New gamepad button</source>
        <translation>Nouveau bouton de manette</translation>
    </message>
    <message>
        <source>New gamepad button:</source>
        <translation>Nouveau bouton de manette :</translation>
    </message>
    <message>
        <source>Change button</source>
        <translation>Changer le bouton</translation>
    </message>
    <message>
        <source>Clear button</source>
        <translation>Retirer le bouton</translation>
    </message>
    <message>
        <source>Button changed.</source>
        <translation>Bouton changé.</translation>
    </message>
    <message>
        <source>Button cleared.</source>
        <translation>Bouton retiré.</translation>
    </message>
    <message>
        <source>This button already belongs to &quot;%1&quot;.</source>
        <translation>Ce bouton appartient déjà à « %1 ».</translation>
    </message>
    <message>
        <source>The buttons could not be saved; they hold until the game is closed.</source>
        <translation>Les boutons n’ont pas pu être enregistrés ; ils valent jusqu’à la fermeture du jeu.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Neither HOME nor XDG_DATA_HOME names a folder where the game could keep your options and records.</source>
        <translation>Ni HOME ni XDG_DATA_HOME n&apos;indiquent un dossier où le jeu pourrait garder vos options et vos records.</translation>
    </message>
    <message>
        <source>The folder where the game keeps your options and records cannot be created or written to:
%1
Check that it is yours and that the disk has room.</source>
        <translation>Le dossier où le jeu garde vos options et vos records ne peut être ni créé ni modifié :
%1
Vérifiez qu&apos;il vous appartient et qu&apos;il reste de la place sur le disque.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds are missing from:
%1
Install the game again.</source>
        <translation>Les images et les sons du jeu manquent dans :
%1
Réinstallez le jeu.</translation>
    </message>
    <message>
        <source>The game could not be prepared to start.</source>
        <translation>Le jeu n&apos;a pas pu être préparé au démarrage.</translation>
    </message>
    <message>
        <source>Quorvale cannot start</source>
        <translation>Quorvale ne peut pas démarrer</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quorvale is already running.</source>
        <translation>Quorvale est déjà en cours d’exécution.</translation>
    </message>
</context>
<context>
    <name>ResultCodes</name>
    <message>
        <source>This is not a Quorvale result code.</source>
        <translation>Ce n&apos;est pas un code de résultat Quorvale.</translation>
    </message>
    <message>
        <source>This code is from another version of Quorvale.</source>
        <translation>Ce code vient d&apos;une autre version de Quorvale.</translation>
    </message>
    <message>
        <source>This code is damaged.</source>
        <translation>Ce code est abîmé.</translation>
    </message>
    <message>
        <source>This code has been altered: it is not a game the rules allow.</source>
        <translation>Ce code a été modifié : les règles n&apos;autorisent pas cette partie.</translation>
    </message>
    <message>
        <source>Result code</source>
        <translation>Code de résultat</translation>
    </message>
    <message>
        <source>There is no finished game to copy.</source>
        <translation>Aucune partie terminée à copier.</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>copié</translation>
    </message>
    <message>
        <source>The result line was copied.</source>
        <translation>La ligne du résultat a été copiée.</translation>
    </message>
    <message>
        <source>The clipboard holds no result code.</source>
        <translation>Le presse-papiers ne contient aucun code de résultat.</translation>
    </message>
</context>
<context>
    <name>SavedGameKeeper</name>
    <message>
        <source>C or a click here: continue, %1 points</source>
        <translation>C ou un clic ici : reprendre, %1 points</translation>
    </message>
    <message>
        <source>A click here: continue, %1 points</source>
        <translation>Un clic ici : reprendre, %1 points</translation>
    </message>
    <message>
        <source>%1 or a click here: continue, %2 points</source>
        <translation>%1 ou un clic ici : reprendre, %2 points</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>No errors</source>
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>Cannot call this command after FSOUND_Init.  Call FSOUND_Close first</source>
        <translation>commande impossible après FSOUND_Init.  Appelez d&apos;abord FSOUND_Close</translation>
    </message>
    <message>
        <source>This command failed because FSOUND_Init was not called</source>
        <translation>la commande a échoué car FSOUND_Init n&apos;a pas été appelé</translation>
    </message>
    <message>
        <source>Error initializing output device</source>
        <translation>erreur d&apos;initialisation du périphérique de sortie</translation>
    </message>
    <message>
        <source>The output device is already in use and cannot be reused</source>
        <translation>le périphérique de sortie est déjà utilisé</translation>
    </message>
    <message>
        <source>Playing the sound failed</source>
        <translation>la lecture du son a échoué</translation>
    </message>
    <message>
        <source>Soundcard does not support the features needed for this soundsystem (16bit stereo output)</source>
        <translation>la carte son ne gère pas ce qu&apos;il faut ici (sortie stéréo 16 bits)</translation>
    </message>
    <message>
        <source>Error setting cooperative level for hardware</source>
        <translation>erreur de réglage du niveau de coopération du matériel</translation>
    </message>
    <message>
        <source>Error creating hardware sound buffer</source>
        <translation>erreur de création du tampon son matériel</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>format de fichier inconnu</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>erreur de chargement du fichier</translation>
    </message>
    <message>
        <source>Not enough memory or resources</source>
        <translation>mémoire ou ressources insuffisantes</translation>
    </message>
    <message>
        <source>The version number of this file format is not supported</source>
        <translation>cette version du format de fichier n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>An invalid parameter was passed to this function</source>
        <translation>un paramètre invalide a été passé à cette fonction</translation>
    </message>
    <message>
        <source>Tried to use an EAX command on a non EAX enabled channel or output</source>
        <translation>commande EAX sur un canal ou une sortie sans EAX</translation>
    </message>
    <message>
        <source>Failed to allocate a new channel</source>
        <translation>impossible d&apos;allouer un nouveau canal</translation>
    </message>
    <message>
        <source>Recording is not supported on this machine</source>
        <translation>l&apos;enregistrement n&apos;est pas pris en charge sur cette machine</translation>
    </message>
    <message>
        <source>Required Mediaplayer codec is not installed</source>
        <translation>le codec Mediaplayer requis n&apos;est pas installé</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error! Initializing sound</source>
        <translation>Erreur ! Démarrage du son</translation>
    </message>
    <message>
        <source>Error! Loading sound</source>
        <translation>Erreur ! Chargement du son</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>clear the board, one colour at a time</source>
        <translation>videz le plateau, une couleur à la fois</translation>
    </message>
    <message>
        <source>Click New game or press N</source>
        <translation>Cliquez sur Nouvelle partie ou tapez N</translation>
    </message>
    <message>
        <source>Click New game</source>
        <translation>Cliquez sur Nouvelle partie</translation>
    </message>
    <message>
        <source>Click New game or press %1</source>
        <translation>Cliquez sur Nouvelle partie ou tapez %1</translation>
    </message>
</context>
<context>
    <name>TButton</name>
    <message>
        <source>Не могу загрузить скин кнопки из </source>
        <translation>Impossible de charger l&apos;image du bouton depuis </translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>quorvale::BoardNumberDialog</name>
    <message>
        <source>from 0 to %1</source>
        <translation>de 0 à %1</translation>
    </message>
    <message>
        <source>Type a board number, digits only, </source>
        <translation>Tapez un numéro de plateau, chiffres seuls, </translation>
    </message>
    <message>
        <source>There is no such board: numbers go </source>
        <translation>Ce plateau n&apos;existe pas : les numéros vont </translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Numéro de plateau</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Board number:</source>
        <translation>Plateau n° :</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in advanced mode.</source>
        <translation>Distribué en difficulté « %1 », en mode avancé.</translation>
    </message>
    <message>
        <source>Dealt at difficulty “%1”, in normal mode.</source>
        <translation>Distribué en difficulté « %1 », en mode normal.</translation>
    </message>
</context>
<context>
    <name>quorvale::StatisticsDialog</name>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>easy, advanced</source>
        <translation>facile, avancé</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>normal, advanced</source>
        <translation>normal, avancé</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>hard, advanced</source>
        <translation>difficile, avancé</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>expert</translation>
    </message>
    <message>
        <source>expert, advanced</source>
        <translation>expert, avancé</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Lancées</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finies</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Vidées</translation>
    </message>
    <message>
        <source>Cleared
share</source>
        <translation>Part
vidées</translation>
    </message>
    <message>
        <source>Average
score</source>
        <translation>Score
moyen</translation>
    </message>
    <message>
        <source>Best
score</source>
        <translation>Meilleur
score</translation>
    </message>
    <message>
        <source>Current
run</source>
        <translation>Série
actuelle</translation>
    </message>
    <message>
        <source>Longest
run</source>
        <translation>Série
max.</translation>
    </message>
    <message>
        <source>Hinted</source>
        <translation>Avec
indice</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>A game with a hint counts only under &quot;Hinted&quot;.</source>
        <translation>Une partie avec indice ne compte que dans « Avec indice ».</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remise à 0</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set every figure of the statistics back to 0?</source>
        <translation>Remettre toutes les statistiques à 0 ?</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>days played</source>
        <translation>jours joués</translation>
    </message>
    <message>
        <source>current daily run</source>
        <translation>série quotidienne actuelle</translation>
    </message>
    <message>
        <source>longest daily run</source>
        <translation>plus longue série quotidienne</translation>
    </message>
    <message>
        <source>Today&apos;s board, %1:</source>
        <translation>Plateau du jour, %1 :</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>quorvale::TGameForm</name>
    <message>
        <source>Ошибка</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Не могу загрузить boxes</source>
        <translation>Impossible de charger boxes</translation>
    </message>
    <message>
        <source>Не могу загрузить сплеш</source>
        <translation>Impossible de charger l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Не могу загрузить скин</source>
        <translation>Impossible de charger l&apos;habillage</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Advanced mode [On/Off]</source>
        <translation>Mode avancé [oui/non]</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound [on/off]</source>
        <translation>Son [oui/non]</translation>
    </message>
    <message>
        <source>Background sound [on/off]</source>
        <translation>Son de fond [oui/non]</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Vertical animation [on/off]</source>
        <translation>Anim. verticale [oui/non]</translation>
    </message>
    <message>
        <source>Horizontal animation [on/off]</source>
        <translation>Anim. horizontale [oui/non]</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Boss is coming!</source>
        <translation>Le patron arrive !</translation>
    </message>
</context>
<context>
    <name>quorvale::Tenter</name>
    <message>
        <source>New Record!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message>
        <source>You got a new record</source>
        <translation>Vous avez battu un record</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
</context>
</TS>
