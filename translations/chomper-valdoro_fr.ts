<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>chomper::Help</name>
    <message>
        <source>Welcome to Chomper-Valdoro<byte value="xd"/>
<byte value="xd"/>
All of the game&apos;s graphics and code, except the sound files named DataX.dat, are held<byte value="xd"/>
in one window, so the game is easy to add to other programs as a hidden extra.<byte value="xd"/>
<byte value="xd"/>
The startup screen&apos;s option &quot;Alternate Graphics&quot; is there for you to fill with pictures<byte value="xd"/>
that tell your own story about your managers and co-workers; the alternate pictures of<byte value="xd"/>
one published version of the game show what such a story can look like.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
		This Help Screen		F1<byte value="xd"/>
		Move Chomper		Arrow Keys<byte value="xd"/>
		Quit			Escape<byte value="xd"/>
		Pause			Pause or P<byte value="xd"/>
		View High Scores		F3<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Bienvenue dans Chomper-Valdoro<byte value="xd"/>
<byte value="xd"/>
Tous les graphismes et tout le code du jeu, hormis les fichiers sonores DataX.dat, tiennent<byte value="xd"/>
dans une seule fenêtre&#xa0;: le jeu s’ajoute donc facilement à d’autres programmes, en bonus caché.<byte value="xd"/>
<byte value="xd"/>
L’option «&#xa0;Graphismes alternatifs&#xa0;» de l’écran de démarrage attend vos propres images, qui<byte value="xd"/>
racontent votre histoire sur vos chefs et vos collègues&#x202f;; les images alternatives d’une version<byte value="xd"/>
publiée du jeu montrent à quoi peut ressembler une telle histoire.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
		Cet écran d’aide		F1<byte value="xd"/>
		Déplacer Chomper		Touches fléchées<byte value="xd"/>
		Quitter			Échap<byte value="xd"/>
		Pause			Pause ou P<byte value="xd"/>
		Meilleurs scores		F3<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>chomper::HighScores</name>
    <message>
        <source>The high-score file</source>
        <translation>Le fichier des meilleurs scores</translation>
    </message>
    <message>
        <source>Your score cannot be recorded: the high-score table cannot be used.</source>
        <translation>Votre score ne peut pas être enregistré&#xa0;: la table des meilleurs scores est inutilisable.</translation>
    </message>
    <message>
        <source>You made the Top 10 Scoring List! Enter your name for recording...</source>
        <translation>Vous entrez dans le Top 10&#x202f;! Saisissez votre nom pour l’inscrire…</translation>
    </message>
    <message>
        <source>Your score could not be recorded; the table shown next is the one kept.</source>
        <translation>Votre score n’a pas pu être enregistré&#x202f;; la table affichée ensuite est celle qui est conservée.</translation>
    </message>
    <message>
        <source>The high-score file<byte value="xd"/>
%1<byte value="xd"/>
could not be read whole. It was kept as<byte value="xd"/>
%2<byte value="xd"/>
and a new table was written with the entries that could be read.</source>
        <translation>Le fichier des meilleurs scores<byte value="xd"/>
%1<byte value="xd"/>
n’a pas pu être lu en entier. Il a été conservé sous le nom<byte value="xd"/>
%2<byte value="xd"/>
et une nouvelle table a été écrite avec les entrées lisibles.</translation>
    </message>
    <message>
        <source>The high-score table cannot be shown.</source>
        <translation>La table des meilleurs scores ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>There are no High Scores at this time.</source>
        <translation>Il n’y a pas encore de meilleurs scores.</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>Top 10 des scores</translation>
    </message>
</context>
<context>
    <name>chomper::MessageBoxDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>chomper::SettingsStore</name>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it cannot be read (no room for a temporary copy: %1)</source>
        <translation>il ne peut pas être lu (pas de place pour une copie temporaire&#xa0;: %1)</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2 (%3)</source>
        <translation>%1 n’a pas pu être renommé en %2 (%3)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (permission denied)</source>
        <translation>son fichier de verrou %1 ne peut pas être créé (permission refusée)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (the disk may be full)</source>
        <translation>son fichier de verrou %1 ne peut pas être créé (le disque est peut-être plein)</translation>
    </message>
    <message>
        <source>another game kept its lock file %1 for more than a second</source>
        <translation>une autre partie a gardé son fichier de verrou %1 plus d’une seconde</translation>
    </message>
    <message>
        <source>its folder cannot be written (%1)</source>
        <translation>son dossier n’est pas accessible en écriture (%1)</translation>
    </message>
    <message>
        <source>it could not be written in full (the disk may be full)</source>
        <translation>il n’a pas pu être écrit en entier (le disque est peut-être plein)</translation>
    </message>
    <message>
        <source>it cannot be looked at (%1)</source>
        <translation>il ne peut pas être examiné (%1)</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>son dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>its folder %1 is read-only</source>
        <translation>son dossier %1 est en lecture seule</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
</context>
<context>
    <name>chomper::StatusCaption</name>
    <message>
        <source>Lives: </source>
        <translation>Vies&#xa0;: </translation>
    </message>
    <message>
        <source>Level </source>
        <translation>Niveau </translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Score&#xa0;: </translation>
    </message>
    <message>
        <source>(paused when recorded)</source>
        <translation>(en pause à l’enregistrement)</translation>
    </message>
    <message>
        <source>(help box open when recorded)</source>
        <translation>(aide ouverte à l’enregistrement)</translation>
    </message>
    <message>
        <source>(high scores open when recorded)</source>
        <translation>(meilleurs scores ouverts à l’enregistrement)</translation>
    </message>
    <message>
        <source>(minimised when recorded)</source>
        <translation>(réduite à l’enregistrement)</translation>
    </message>
</context>
<context>
    <name>chomper::TutorSteps</name>
    <message>
        <source>(The MASK)</source>
        <translation>(Le MASQUE)</translation>
    </message>
    <message>
        <source>(The Image)</source>
        <translation>(L’image)</translation>
    </message>
    <message>
        <source>Welcome to a step-by-step course in sprite animation with BitBlt. Faster graphics interfaces exist, but the ideas you learn here carry over to any technique. Click the Next button to begin, and again to go on to each step.</source>
        <translation>Bienvenue dans un cours pas à pas d’animation de sprites avec BitBlt. Il existe des interfaces graphiques plus rapides, mais les idées apprises ici valent pour toute technique. Cliquez sur «&#xa0;Suivant&#xa0;» pour commencer, puis de nouveau pour chaque étape.</translation>
    </message>
    <message>
        <source>NOTE: This tutorial assumes that you already know BitBlt and how to make system calls. If you do not, please learn them first.</source>
        <translation>REMARQUE&#xa0;: ce tutoriel suppose que vous connaissez déjà BitBlt et les appels système. Sinon, apprenez-les d’abord.</translation>
    </message>
    <message>
        <source>First, set the ScaleMode of forms and picture boxes to pixels and their AutoRedraw to True. Your own projects need not (the other settings have uses discussed at the end), but this tutorial does for simplicity.</source>
        <translation>Réglez d’abord ScaleMode des feuilles et zones d’image sur pixels, AutoRedraw sur True. Vos projets n’y sont pas tenus (voir la fin), mais ce tutoriel le fait par simplicité.</translation>
    </message>
    <message>
        <source>Include the graphics calls you commonly need: BitBlt and StretchBlt for whole images or parts of them, GetPixel and SetPixel for work pixel by pixel.</source>
        <translation>Déclarez les appels graphiques courants&#xa0;: BitBlt et StretchBlt pour des images entières ou partielles, GetPixel et SetPixel pour travailler pixel par pixel.</translation>
    </message>
    <message>
        <source>You may need more or fewer; the declarations used are in this window&apos;s own code.</source>
        <translation>Il vous en faudra peut-être plus ou moins&#x202f;; les déclarations sont dans le code de cette fenêtre.</translation>
    </message>
    <message>
        <source>First you need images. Create or load them all on the form, as this tutorial does, or into memory when the program starts.</source>
        <translation>Il vous faut d’abord des images. Créez-les ou chargez-les toutes sur la feuille, comme ce tutoriel, ou en mémoire au démarrage du programme.</translation>
    </message>
    <message>
        <source>They may be stored in files, but load them into picture boxes or memory at the start so that they draw fast. That is what commercial games are doing while you wait for them to start.</source>
        <translation>Elles peuvent être stockées dans des fichiers, mais chargez-les au départ dans des zones d’image ou en mémoire pour qu’elles s’affichent vite. C’est ce que font les jeux du commerce pendant que vous attendez qu’ils démarrent.</translation>
    </message>
    <message>
        <source>We start with the hero image, in a picture box named &quot;pNormal&quot;.</source>
        <translation>Commençons par l’image du héros, dans une zone d’image nommée «&#xa0;pNormal&#xa0;».</translation>
    </message>
    <message>
        <source>The image has a BLACK background: that is where whatever it is painted over, such as a background, is to stay intact.</source>
        <translation>L’image a un fond NOIR&#xa0;: c’est là que ce sur quoi elle est peinte, un arrière-plan par exemple, doit rester intact.</translation>
    </message>
    <message>
        <source>To paint it over other images, such as backgrounds, we also need a MASK of the image.</source>
        <translation>Pour la peindre sur d’autres images, comme des arrière-plans, il nous faut aussi un MASQUE de l’image.</translation>
    </message>
    <message>
        <source>Why and how come later. The mask is the same size, with the image BLACKENED OUT and its background WHITE. Its picture box is &quot;pMask&quot;.</source>
        <translation>Le pourquoi et le comment viendront plus tard. Le masque a la même taille, l’image y est NOIRCIE et son fond est BLANC. Sa zone d’image est «&#xa0;pMask&#xa0;».</translation>
    </message>
    <message>
        <source>Next, we need to have a background of some sort.</source>
        <translation>Ensuite, il nous faut un arrière-plan quelconque.</translation>
    </message>
    <message>
        <source>The background may be one bitmap, as here, or a tile map of small bitmaps that are refreshed on the map as needed, as the game in this program does.</source>
        <translation>L’arrière-plan peut être une seule bitmap, comme ici, ou une carte de petites tuiles bitmap rafraîchies au besoin sur la carte, comme le fait le jeu de ce programme.</translation>
    </message>
    <message>
        <source>What map am I talking about!? THIS map.</source>
        <translation>De quelle carte je parle&#x202f;!? De CETTE carte.</translation>
    </message>
    <message>
        <source>The map is the painting canvas that the user sees and interacts with: a picture box here, the form itself in the game. The background is pasted onto it, and it is refreshed with images as needed, pieces of background or sprites.</source>
        <translation>La carte est la toile que l’utilisateur voit et avec laquelle il joue&#xa0;: ici une zone d’image, dans le jeu la feuille elle-même. L’arrière-plan y est collé, puis elle est rafraîchie au besoin avec des images, morceaux d’arrière-plan ou sprites.</translation>
    </message>
    <message>
        <source>Now down to the details. First paint the background you need onto the map; here, the whole background.</source>
        <translation>Passons aux détails. Peignez d’abord l’arrière-plan voulu sur la carte&#x202f;; ici, l’arrière-plan entier.</translation>
    </message>
    <message>
        <source>The last parameter is the paint type, or paint mode: a plain copy with vbSrcCopy.</source>
        <translation>Le dernier paramètre est l’opération raster&#xa0;: une simple copie avec vbSrcCopy.</translation>
    </message>
    <message>
        <source>Choose where the sprite goes, (10,10), and BitBlt the image&apos;s MASK there first.</source>
        <translation>Choisissez où va le sprite, (10,10), et copiez-y d’abord le MASQUE de l’image avec BitBlt.</translation>
    </message>
    <message>
        <source>1) Instead of using vbSrcCopy, we used vbSrcAnd as our paint type with our MASK</source>
        <translation>1) Au lieu de vbSrcCopy, l’opération raster vbSrcAnd a servi pour notre MASQUE</translation>
    </message>
    <message>
        <source>2) The result is that the WHITE portions of our picture did NOT overwrite the background!</source>
        <translation>2) Résultat&#xa0;: les parties BLANCHES de notre image n’ont PAS écrasé l’arrière-plan&#x202f;!</translation>
    </message>
    <message>
        <source>Now BitBlt the actual image at the same coordinates, (10,10).</source>
        <translation>Copiez maintenant l’image elle-même avec BitBlt aux mêmes coordonnées, (10,10).</translation>
    </message>
    <message>
        <source>1) This time, we used the paint type vbSrcPaint with our actual image.</source>
        <translation>1) Cette fois, nous avons pris l’opération raster vbSrcPaint avec l’image elle-même.</translation>
    </message>
    <message>
        <source>2) The result is that the BLACK portions of our picture did NOT overwrite the background!</source>
        <translation>2) Résultat&#xa0;: les parties NOIRES de notre image n’ont PAS écrasé l’arrière-plan&#x202f;!</translation>
    </message>
    <message>
        <source>The image now sits over the background without overwriting the part of the background that was to stay intact.</source>
        <translation>L’image est maintenant posée sur l’arrière-plan sans écraser la partie de l’arrière-plan qui devait rester intacte.</translation>
    </message>
    <message>
        <source>To make a sprite seem to move across the map, remove its current image and paint a new one at the new place.</source>
        <translation>Pour qu’un sprite semble se déplacer sur la carte, effacez son image actuelle et peignez-en une nouvelle au nouvel endroit.</translation>
    </message>
    <message>
        <source>But how do we remove the sprite from the map?</source>
        <translation>Mais comment effacer le sprite de la carte&#x202f;?</translation>
    </message>
    <message>
        <source>One way is to refresh the whole map, but that is too slow for larger maps and is likely to make the map flicker.</source>
        <translation>On peut rafraîchir toute la carte, mais c’est trop lent pour les grandes cartes et la carte risque de scintiller.</translation>
    </message>
    <message>
        <source>Instead, replace that part of the map with a copy from the background: the part highlighted in red below. The red highlight is only for this tutorial&apos;s display; it is not something you draw.</source>
        <translation>Remplacez plutôt cette partie de la carte par une copie de l’arrière-plan&#xa0;: la partie surlignée en rouge ci-dessous. Ce surlignage rouge ne sert qu’à l’affichage de ce tutoriel&#x202f;; vous ne le dessinez pas.</translation>
    </message>
    <message>
        <source>... and the sprite is gone. Then paint the next image at the new place, again the MASK with vbSrcAnd and then the image with vbSrcPaint: the illusion of movement.</source>
        <translation>… et le sprite a disparu. Peignez ensuite l’image suivante au nouvel endroit, de nouveau le MASQUE avec vbSrcAnd puis l’image avec vbSrcPaint&#xa0;: l’illusion du mouvement.</translation>
    </message>
    <message>
        <source>Piece of cake, right? Well...</source>
        <translation>Simple comme bonjour, non&#x202f;? Eh bien…</translation>
    </message>
    <message>
        <source>The bad news: keeping track of all the images, and of which one to use when, is a real chore.</source>
        <translation>La mauvaise nouvelle&#xa0;: suivre toutes les images, et savoir laquelle utiliser quand, est une vraie corvée.</translation>
    </message>
    <message>
        <source>Why is it such a chore? Remember our hero sprite?</source>
        <translation>Pourquoi une telle corvée&#x202f;? Vous vous souvenez de notre sprite du héros&#x202f;?</translation>
    </message>
    <message>
        <source>Every sprite needs an image of each state of the character for its animation over a background, and a mask for each image: the hero alone needs 16 images.</source>
        <translation>Chaque sprite a besoin d’une image pour chaque état du personnage afin de l’animer sur un arrière-plan, et d’un masque pour chaque image&#xa0;: le héros à lui seul demande 16 images.</translation>
    </message>
    <message>
        <source>One for each direction with the mouth closing and with it opening, and a mask for each. Flipping them all in a paint program and keeping track of them in files is a lot of work.</source>
        <translation>Une par direction avec la bouche qui se ferme, une avec la bouche qui s’ouvre, et un masque pour chacune. Les retourner toutes dans un logiciel de dessin et les suivre dans des fichiers, c’est beaucoup de travail.</translation>
    </message>
    <message>
        <source>Worse still, when you change the hero&apos;s look, all of those images must be made again.</source>
        <translation>Pire encore&#xa0;: si vous changez l’allure du héros, il faut refaire toutes ces images.</translation>
    </message>
    <message>
        <source>But there&apos;s some good news...</source>
        <translation>Mais il y a aussi une bonne nouvelle…</translation>
    </message>
    <message>
        <source>Before the good news: you now know what you need about images and how to paint them over a background. How you make, store and handle images in code is your choice.</source>
        <translation>Avant la bonne nouvelle&#xa0;: vous savez désormais l’essentiel sur les images et sur la façon de les peindre sur un arrière-plan. Comment créer, stocker et gérer les images dans le code, c’est à vous de voir.</translation>
    </message>
    <message>
        <source>Next come tips and tricks that make it much easier, given a little math.</source>
        <translation>Viennent ensuite des trucs et astuces qui simplifient beaucoup les choses, avec un peu de maths.</translation>
    </message>
    <message>
        <source>Part 2: Creating/Generating/Manipulating your sprites.</source>
        <translation>Partie 2&#xa0;: créer, générer et manipuler vos sprites.</translation>
    </message>
    <message>
        <source>Generating sprite images saves time in the long run and, done well, rules out a sprite made wrong by accident. Back to our hero.</source>
        <translation>Générer les images des sprites fait gagner du temps à la longue et, bien fait, exclut un sprite raté par mégarde. Revenons à notre héros.</translation>
    </message>
    <message>
        <source>This time our hero does NOT have a black background yet. The background must be a colour the picture does not contain; it has black but no white, so it is WHITE (why comes later).</source>
        <translation>Cette fois, notre héros n’a PAS encore de fond noir. Le fond doit être une couleur clé absente de l’image&#x202f;; elle contient du noir mais pas de blanc, le fond est donc BLANC (on verra pourquoi).</translation>
    </message>
    <message>
        <source>Its picture box is pChomp(0), the first element of an array of picture boxes, each element holding the next East-facing sprite of the animation.</source>
        <translation>Sa zone d’image est pChomp(0), le premier élément d’un tableau de zones d’image&#x202f;; chaque élément contient le sprite suivant de l’animation, tourné vers l’est.</translation>
    </message>
    <message>
        <source>What exactly do I mean by that?</source>
        <translation>Qu’est-ce que je veux dire par là&#x202f;?</translation>
    </message>
    <message>
        <source>Every East-facing animation image of the hero is an element of the picture box array. The game uses two, one with the mouth closing and one with it opening: pChomp(0) and pChomp(1).</source>
        <translation>Chaque image d’animation du héros tourné vers l’est est un élément du tableau de zones d’image. Le jeu en utilise deux, bouche qui se ferme et bouche qui s’ouvre&#xa0;: pChomp(0) et pChomp(1).</translation>
    </message>
    <message>
        <source>More animation images would simply be more elements.</source>
        <translation>Plus d’images d’animation feraient simplement plus d’éléments.</translation>
    </message>
    <message>
        <source>Next, the other images are generated for each element, starting with pChomp(0). How it is done is in the procedure &quot;CreateChomperFrames.&quot; in the included code.</source>
        <translation>Ensuite, les autres images sont générées pour chaque élément, à commencer par pChomp(0). La méthode se trouve dans la procédure «&#xa0;CreateChomperFrames&#xa0;» du code fourni.</translation>
    </message>
    <message>
        <source>Why the details are skipped comes soon; note that the other directions are made WITHIN THE SAME PICTUREBOX.</source>
        <translation>Pourquoi les détails sont sautés, on le verra bientôt&#x202f;; notez que les autres directions sont créées DANS LA MÊME ZONE D’IMAGE.</translation>
    </message>
    <message>
        <source>Next, &quot;CreateMasks&quot; runs on pChomp(0) and makes the masks as a second row WITHIN THE SAME PICTUREBOX.</source>
        <translation>Ensuite, «&#xa0;CreateMasks&#xa0;» s’exécute sur pChomp(0) et crée les masques sur une deuxième rangée DANS LA MÊME ZONE D’IMAGE.</translation>
    </message>
    <message>
        <source>The result holds every sprite we need: the images now have a BLACK background, and the masks complement them exactly.</source>
        <translation>Le résultat est une planche de sprites avec tous les sprites voulus&#xa0;: les images ont maintenant un fond NOIR, et les masques les complètent exactement.</translation>
    </message>
    <message>
        <source>A side note: &quot;CreateMasks&quot; takes the colour of the top-left pixel as the background colour of the whole sheet, which lets it make the masks and black out the images&apos; backgrounds.</source>
        <translation>Une remarque&#xa0;: «&#xa0;CreateMasks&#xa0;» prend la couleur du pixel en haut à gauche comme couleur clé de toute la planche de sprites, ce qui lui permet de créer les masques et de noircir le fond des images.</translation>
    </message>
    <message>
        <source>That is why the first background was WHITE, a colour not in the image. GREEN or BLUE or any other colour absent from the image would do as well.</source>
        <translation>Voilà pourquoi le premier fond était BLANC, une couleur absente de l’image. Le VERT, le BLEU ou toute autre couleur absente de l’image ferait aussi bien l’affaire.</translation>
    </message>
    <message>
        <source>The same is done for pChomp(1), which gives all 16 images of the hero that the game needs: 8 images and their 8 masks.</source>
        <translation>On fait de même pour pChomp(1), ce qui donne les 16 images du héros dont le jeu a besoin&#xa0;: 8 images et leurs 8 masques.</translation>
    </message>
    <message>
        <source>The details of these functions are skipped because they are only ONE WAY of making sprites: a sprite may need diagonal directions, or be a character seen from above rather than a flat figure seen from the side.</source>
        <translation>Le détail de ces fonctions est sauté, car elles ne sont qu’UNE FAÇON de créer des sprites&#xa0;: un sprite peut demander des directions en diagonale, ou être un personnage vu de dessus plutôt qu’une figure plate vue de côté.</translation>
    </message>
    <message>
        <source>The work of generating differs from game to game and even from sprite to sprite, as you will see next.</source>
        <translation>Le travail de génération varie d’un jeu à l’autre, et même d’un sprite à l’autre, comme vous allez le voir.</translation>
    </message>
    <message>
        <source>The ghosts cannot use the same rotation, which would lay them on their side or turn them upside down. Their four direction images were drawn by hand in one bitmap in a paint program.</source>
        <translation>Les fantômes ne peuvent pas subir la même rotation, qui les coucherait sur le côté ou les mettrait la tête en bas. Leurs quatre images de direction ont été dessinées à la main dans une bitmap, avec un logiciel de dessin.</translation>
    </message>
    <message>
        <source>But doesn&apos;t our hero face four ghosts of different colours?</source>
        <translation>Mais notre héros n’affronte-t-il pas quatre fantômes de couleurs différentes&#x202f;?</translation>
    </message>
    <message>
        <source>Yes, which leaves a choice: draw each coloured ghost by hand and place it on the form, or generate them in code by loading each new pGhost(Index), copying the picture of pGhost(0) and replacing its main colour with the new colour.</source>
        <translation>Si, d’où un choix&#xa0;: dessiner à la main chaque fantôme coloré et le placer sur la feuille, ou les générer dans le code en chargeant chaque nouveau pGhost(Index), en copiant l’image de pGhost(0) et en remplaçant sa couleur principale par la nouvelle.</translation>
    </message>
    <message>
        <source>It is a dilemma.</source>
        <translation>C’est un dilemme.</translation>
    </message>
    <message>
        <source>Either draw them quickly in a paint program and put them on the form, or spend longer writing generator code; after that, a change of their look means changing pGhost(0) alone instead of all four.</source>
        <translation>Soit on les dessine vite dans un logiciel de dessin et on les pose sur la feuille, soit on passe plus de temps à écrire un générateur&#x202f;; ensuite, changer leur allure ne demande de modifier que pGhost(0) au lieu des quatre.</translation>
    </message>
    <message>
        <source>There is no single right answer; each developer decides what is most practical.</source>
        <translation>Il n’y a pas de réponse unique&#x202f;; chaque développeur choisit ce qui est le plus pratique.</translation>
    </message>
    <message>
        <source>A ghost generator was written and has just run; see the procedure &quot;CreateNewGhost&quot;.</source>
        <translation>Un générateur de fantômes a été écrit et vient de s’exécuter&#x202f;; voyez la procédure «&#xa0;CreateNewGhost&#xa0;».</translation>
    </message>
    <message>
        <source>Notice that the ghosts have a YELLOW background instead of WHITE.</source>
        <translation>Remarquez que les fantômes ont un fond JAUNE au lieu de BLANC.</translation>
    </message>
    <message>
        <source>The mask generator takes the top-left pixel of a sheet as the colour to BLACKEN out, and the ghosts contain WHITE, so their background had to be a colour that is not in the image.</source>
        <translation>Le générateur de masques prend le pixel en haut à gauche d’une planche de sprites comme couleur clé à NOIRCIR, et les fantômes contiennent du BLANC&#xa0;: leur fond devait donc être d’une couleur absente de l’image.</translation>
    </message>
    <message>
        <source>The mask generator now runs on each Ghost(Index) picture box.</source>
        <translation>Le générateur de masques s’exécute maintenant sur chaque zone d’image Ghost(Index).</translation>
    </message>
    <message>
        <source>IMPORTANT: This is only ONE WAY of arranging sprites. The masks could have a picture box of their own, or each direction could.</source>
        <translation>IMPORTANT&#xa0;: ce n’est qu’UNE FAÇON d’organiser les sprites. Les masques pourraient avoir leur propre zone d’image, ou chaque direction la sienne.</translation>
    </message>
    <message>
        <source>Once you choose a system of arranging, storing and generating sprites, you must know how to reach each sprite in it.</source>
        <translation>Une fois choisi un système pour organiser, stocker et générer les sprites, vous devez savoir comment y atteindre chaque sprite.</translation>
    </message>
    <message>
        <source>This arrangement is already a little untidy, since it is not consistent.</source>
        <translation>Cette organisation est déjà un peu brouillonne, car elle n’est pas cohérente.</translation>
    </message>
    <message>
        <source>pChomp(0) and pChomp(1) are two images of the hero moving the same way, whereas Ghost(0) and Ghost(1) are two different ghosts. No problem, as long as you keep it straight.</source>
        <translation>pChomp(0) et pChomp(1) sont deux images du héros allant dans le même sens, alors que Ghost(0) et Ghost(1) sont deux fantômes différents. Aucun problème, tant que vous vous y retrouvez.</translation>
    </message>
    <message>
        <source>Here is an overview of how this arrangement is tracked, which makes it easier to copy the right image at the right time.</source>
        <translation>Voici un aperçu de la façon dont cette organisation est suivie, qui aide à copier la bonne image au bon moment.</translation>
    </message>
    <message>
        <source>Here&apos;s where the math comes into play...</source>
        <translation>C’est là que les maths entrent en jeu…</translation>
    </message>
    <message>
        <source>An Enum called Direction was set up with these elements:</source>
        <translation>Une Enum nommée Direction a été créée avec ces éléments&#xa0;:</translation>
    </message>
    <message>
        <source>Two constants were declared for the width and height of one sprite:</source>
        <translation>Deux constantes ont été déclarées pour la largeur et la hauteur d’un sprite&#xa0;:</translation>
    </message>
    <message>
        <source>To draw a sprite, name the sheet&apos;s picture box, the Direction the sprite faces (here North) and the map coordinates (10,10), with this math:</source>
        <translation>Pour dessiner un sprite, indiquez la zone d’image de la planche de sprites, la Direction du sprite (ici North) et les coordonnées sur la carte (10,10), avec ce calcul&#xa0;:</translation>
    </message>
    <message>
        <source>The same for Ghost #2 heading West at (20,20):</source>
        <translation>De même pour le fantôme n°&#xa0;2 allant vers West, en (20,20)&#xa0;:</translation>
    </message>
    <message>
        <source>There is much power and flexibility here, as long as you follow the math.</source>
        <translation>Tout cela offre beaucoup de puissance et de souplesse, tant que vous suivez le calcul.</translation>
    </message>
    <message>
        <source>Here is an explanation for this arrangement, on the example of Ghost #2 heading West.</source>
        <translation>Voici l’explication de cette organisation, sur l’exemple du fantôme n°&#xa0;2 allant vers West.</translation>
    </message>
    <message>
        <source>A Direction value (East to North are 0 to 3) times the sprite width W = 32 gives the x coordinate in the sheet&apos;s picture box; for West, 32 × 3 = 96. The MASK is painted from y = H = 32, the sheet&apos;s second row, and the image from the same x with y = 0, the top row. Got it?</source>
        <translation>Une valeur de Direction (East à North valent 0 à 3) fois la largeur du sprite W = 32 donne la coordonnée x dans la zone d’image de la planche de sprites&#x202f;; pour West, 32 × 3 = 96. Le MASQUE est copié depuis y = H = 32, la deuxième rangée de la planche, et l’image depuis le même x avec y = 0, la rangée du haut. Compris&#x202f;?</translation>
    </message>
    <message>
        <source>Whew! Now if you didn&apos;t follow that entirely, DON&apos;T WORRY!!</source>
        <translation>Ouf&#x202f;! Si vous n’avez pas tout suivi, PAS DE PANIQUE&#x202f;!!</translation>
    </message>
    <message>
        <source>What matters is the first section: painting an image over a background while keeping the background around the sprite intact. The rest is only ONE WAY of arranging and making sprites.</source>
        <translation>Ce qui compte, c’est la première partie&#xa0;: peindre une image sur un arrière-plan en gardant intact l’arrière-plan autour du sprite. Le reste n’est qu’UNE FAÇON d’organiser et de créer des sprites.</translation>
    </message>
    <message>
        <source>Experience teaches best, so experiment and have fun!</source>
        <translation>C’est en forgeant qu’on devient forgeron&#xa0;: expérimentez et amusez-vous&#x202f;!</translation>
    </message>
    <message>
        <source>Part 3: A few bonus tips and tricks.</source>
        <translation>Partie 3&#xa0;: quelques trucs et astuces en prime.</translation>
    </message>
    <message>
        <source>Screen resolution differs between users. Take a simple approach like the game&apos;s, or change the user&apos;s resolution and colour depth with system calls: ideal, but it risks upsetting the display if your code is not robust.</source>
        <translation>La résolution d’écran varie d’un utilisateur à l’autre. Restez simple comme le jeu, ou changez la résolution et la profondeur de couleur par des appels système&#xa0;: l’idéal, mais au risque de dérégler l’affichage si votre code n’est pas robuste.</translation>
    </message>
    <message>
        <source>Two other solutions...</source>
        <translation>Deux autres solutions…</translation>
    </message>
    <message>
        <source>One is StretchBlt, stretching or contracting images by ratios of the screen&apos;s dimensions. Stretching makes images blocky.</source>
        <translation>L’une est StretchBlt, qui étire ou contracte les images selon les proportions de l’écran. L’étirement rend les images pixelisées.</translation>
    </message>
    <message>
        <source>Contracting makes images lose some clarity.</source>
        <translation>La contraction fait perdre un peu de netteté aux images.</translation>
    </message>
    <message>
        <source>The last solution, separate images for each screen resolution, gives the best picture but is too much work for the gain, unless you are a big commercial game company that lets users run at many resolutions.</source>
        <translation>La dernière solution, des images distinctes pour chaque résolution d’écran, donne la meilleure image mais demande trop de travail pour le gain, à moins d’être un grand éditeur de jeux qui laisse jouer dans de nombreuses résolutions.</translation>
    </message>
    <message>
        <source>So a simple approach like the game&apos;s is best for now. Changing the screen resolution to suit the program remains the ideal, but the riskiest without robust code.</source>
        <translation>Une approche simple comme celle du jeu est donc la meilleure pour l’instant. Adapter la résolution de l’écran au programme reste l’idéal, mais le plus risqué sans code robuste.</translation>
    </message>
    <message>
        <source>The sprites here are generated at run time, but they need not be.</source>
        <translation>Ici, les sprites sont générés à l’exécution, mais ce n’est pas obligatoire.</translation>
    </message>
    <message>
        <source>A separate program could generate all the images and masks into files that your program loads into picture boxes or memory when it starts.</source>
        <translation>Un programme séparé pourrait générer toutes les images et tous les masques dans des fichiers que votre programme charge au démarrage dans des zones d’image ou en mémoire.</translation>
    </message>
    <message>
        <source>Timer Vs. Loops...</source>
        <translation>Minuteries ou boucles…</translation>
    </message>
    <message>
        <source>Animation must be timed so that it runs at the same speed on every machine. Timers are far too clumsy for smooth game animation and are not recommended.</source>
        <translation>L’animation doit être cadencée pour tourner à la même vitesse sur toutes les machines. Les minuteries (Timer) sont bien trop lourdes pour une animation de jeu fluide et sont déconseillées.</translation>
    </message>
    <message>
        <source>Use a loop with the ways out you need instead: the game loop.</source>
        <translation>Utilisez plutôt une boucle avec les sorties dont vous avez besoin&#xa0;: la boucle de jeu.</translation>
    </message>
    <message>
        <source>About the game-loop method:</source>
        <translation>À propos de la boucle de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Do NOT slow the animation down with the Sleep system call, which wastes the processor. Control the frames per second instead, which also makes changing the game&apos;s speed easy; the game shows how.</source>
        <translation>Ne ralentissez PAS l’animation avec l’appel système Sleep, qui gaspille le processeur. Contrôlez plutôt le nombre d’images par seconde, ce qui facilite aussi le réglage de la vitesse du jeu&#x202f;; le jeu montre comment.</translation>
    </message>
    <message>
        <source>The AutoRedraw property: it was set TRUE everywhere earlier. The invisible picture boxes that hold images need TRUE, but the form, or whatever serves as the canvas, should be FALSE.</source>
        <translation>La propriété AutoRedraw&#xa0;: elle a été mise à TRUE partout au début. Les zones d’image invisibles qui contiennent les images ont besoin de TRUE, mais la feuille, ou ce qui sert de toile, doit être à FALSE.</translation>
    </message>
    <message>
        <source>That is faster and flickers less. It takes a little more work to keep the map&apos;s image: repaint the map onto the form in the form&apos;s Paint event, as the game does.</source>
        <translation>C’est plus rapide et scintille moins. Garder l’image de la carte demande un peu plus de travail&#xa0;: redessinez la carte sur la feuille dans l’événement Paint de la feuille, comme le fait le jeu.</translation>
    </message>
    <message>
        <source>That&apos;s it!</source>
        <translation>C’est fini&#x202f;!</translation>
    </message>
    <message>
        <source>I hope this tutorial was helpful and thorough. The game&apos;s logic was not covered, but you can study the game included in this program for it.</source>
        <translation>J’espère que ce tutoriel vous a été utile et qu’il était complet. La logique du jeu n’a pas été abordée, mais vous pouvez l’étudier dans le jeu fourni avec ce programme.</translation>
    </message>
    <message>
        <source>Please send me your feedback. Thanks!</source>
        <translation>N’hésitez pas à m’envoyer vos remarques. Merci&#x202f;!</translation>
    </message>
</context>
<context>
    <name>chomper::frmChomper</name>
    <message>
        <source>Chomper-Valdoro was once a humble pellet inspector, until he found out that pellets taste far better than paperwork. Now he hoards every pellet in the maze and has hired four ghosts on temporary contracts to guard them. Eat his whole stash on all five levels and he will have to go back to inspecting.</source>
        <translation>Chomper-Valdoro était autrefois un modeste inspecteur des pastilles, jusqu’au jour où il a découvert qu’elles avaient bien meilleur goût que la paperasse. Depuis, il amasse toutes les pastilles du labyrinthe et a engagé quatre fantômes en CDD pour les garder. Mangez tout son butin sur les cinq niveaux et il devra retourner à ses inspections.</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Options de jeu</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphismes</translation>
    </message>
    <message>
        <source>Normal Chomper</source>
        <translation>Chomper normal</translation>
    </message>
    <message>
        <source>Evil Chomper</source>
        <translation>Chomper maléfique</translation>
    </message>
    <message>
        <source>Valdoro Graphics</source>
        <translation>Graphismes Valdoro</translation>
    </message>
    <message>
        <source>Maze Size</source>
        <translation>Taille du labyrinthe</translation>
    </message>
    <message>
        <source>Small   (Available at Resolution 800 x 600 and higher)</source>
        <translation>Petit   (disponible en résolution 800 × 600 et plus)</translation>
    </message>
    <message>
        <source>Large  (Available at Resolution 1024 x 768 and higher)</source>
        <translation>Grand  (disponible en résolution 1024 × 768 et plus)</translation>
    </message>
    <message>
        <source>The smaller maze takes less time to complete. However, the larger maze gives more room to maneuver which can be helpful at higher levels.</source>
        <translation>Le petit labyrinthe se termine plus vite. Le grand laisse plus de place pour manœuvrer, ce qui peut aider aux niveaux élevés.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Cannot run in resolutions under 800 x 640.<byte value="xd"/>
<byte value="xd"/>
By the way, why are you running in anything less than a resolution of 800 x 640!?</source>
        <translation>Impossible de jouer dans une résolution inférieure à 800 × 640.<byte value="xd"/>
<byte value="xd"/>
Au fait, pourquoi utilisez-vous une résolution inférieure à 800 × 640&#x202f;!?</translation>
    </message>
    <message>
        <source>Too Small!</source>
        <translation>Trop petit&#x202f;!</translation>
    </message>
</context>
<context>
    <name>chomper::frmMain</name>
    <message>
        <source>Select Program</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>Graphical Tutorial on Sprite Animation using BitBlt</source>
        <translation>Tutoriel graphique d’animation de sprites avec BitBlt</translation>
    </message>
    <message>
        <source>Chompmaster</source>
        <translation>Chompmaster</translation>
    </message>
    <message>
        <source>Check this out FIRST!!</source>
        <translation>À voir EN PREMIER&#x202f;!!</translation>
    </message>
</context>
<context>
    <name>chomper::frmTutor</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Dummy Images</source>
        <translation>Images factices</translation>
    </message>
    <message>
        <source>Closing Mouths</source>
        <translation>Bouche qui se ferme</translation>
    </message>
    <message>
        <source>Opening Mouths</source>
        <translation>Bouche qui s’ouvre</translation>
    </message>
</context>
<context>
    <name>chomper::rules</name>
    <message>
        <source>Congratulations! You defeated Chomper-Valdoro!</source>
        <translation>Félicitations&#x202f;! Vous avez vaincu Chomper-Valdoro&#x202f;!</translation>
    </message>
    <message>
        <source>Chomper-Valdoro</source>
        <translation>Chomper-Valdoro</translation>
    </message>
</context>
</TS>
