<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Willkommen bei Chomper-Valdoro<byte value="xd"/>
<byte value="xd"/>
Alle Grafiken und der ganze Code des Spiels, außer den Klangdateien DataX.dat, stecken in einem<byte value="xd"/>
einzigen Fenster; so lässt es sich leicht als verstecktes Extra in andere Programme einbauen.<byte value="xd"/>
<byte value="xd"/>
Die Option „Alternative Grafik“ des Startbildschirms kannst du mit Bildern füllen, die deine eigene<byte value="xd"/>
Geschichte über Chefs und Kollegen erzählen; die alternativen Bilder einer veröffentlichten Fassung<byte value="xd"/>
des Spiels zeigen, wie so eine Geschichte aussehen kann.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
		Diese Hilfeseite		F1<byte value="xd"/>
		Chomper steuern		Pfeiltasten<byte value="xd"/>
		Beenden			Esc<byte value="xd"/>
		Pause			Pause oder P<byte value="xd"/>
		Bestenliste zeigen		F3<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>chomper::HighScores</name>
    <message>
        <source>The high-score file</source>
        <translation>Die Datei der Bestenliste</translation>
    </message>
    <message>
        <source>Your score cannot be recorded: the high-score table cannot be used.</source>
        <translation>Deine Punktzahl kann nicht eingetragen werden: Die Bestenliste ist nicht nutzbar.</translation>
    </message>
    <message>
        <source>You made the Top 10 Scoring List! Enter your name for recording...</source>
        <translation>Du hast es in die Top 10 geschafft! Gib deinen Namen für die Bestenliste ein …</translation>
    </message>
    <message>
        <source>Your score could not be recorded; the table shown next is the one kept.</source>
        <translation>Deine Punktzahl konnte nicht eingetragen werden; die folgende Liste ist die gespeicherte.</translation>
    </message>
    <message>
        <source>The high-score file<byte value="xd"/>
%1<byte value="xd"/>
could not be read whole. It was kept as<byte value="xd"/>
%2<byte value="xd"/>
and a new table was written with the entries that could be read.</source>
        <translation>Die Datei der Bestenliste<byte value="xd"/>
%1<byte value="xd"/>
war nicht vollständig lesbar. Sie wurde aufbewahrt als<byte value="xd"/>
%2<byte value="xd"/>
und eine neue Liste mit den lesbaren Einträgen wurde geschrieben.</translation>
    </message>
    <message>
        <source>The high-score table cannot be shown.</source>
        <translation>Die Bestenliste kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>There are no High Scores at this time.</source>
        <translation>Die Bestenliste ist noch leer.</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>Bestenliste – Top 10</translation>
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
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it cannot be read (no room for a temporary copy: %1)</source>
        <translation>sie kann nicht gelesen werden (kein Platz für eine Zwischenkopie: %1)</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2 (%3)</source>
        <translation>%1 konnte nicht in %2 umbenannt werden (%3)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (permission denied)</source>
        <translation>ihre Sperrdatei %1 kann nicht angelegt werden (keine Berechtigung)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (the disk may be full)</source>
        <translation>ihre Sperrdatei %1 kann nicht angelegt werden (der Datenträger ist vielleicht voll)</translation>
    </message>
    <message>
        <source>another game kept its lock file %1 for more than a second</source>
        <translation>ein anderes Spiel hielt ihre Sperrdatei %1 länger als eine Sekunde</translation>
    </message>
    <message>
        <source>its folder cannot be written (%1)</source>
        <translation>in ihren Ordner kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>it could not be written in full (the disk may be full)</source>
        <translation>sie konnte nicht vollständig geschrieben werden (der Datenträger ist vielleicht voll)</translation>
    </message>
    <message>
        <source>it cannot be looked at (%1)</source>
        <translation>sie kann nicht untersucht werden (%1)</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>ihr Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>its folder %1 is read-only</source>
        <translation>ihr Ordner %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>sie ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>chomper::StatusCaption</name>
    <message>
        <source>Lives: </source>
        <translation>Leben: </translation>
    </message>
    <message>
        <source>Level </source>
        <translation>Level </translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Punkte: </translation>
    </message>
    <message>
        <source>(paused when recorded)</source>
        <translation>(bei der Aufnahme pausiert)</translation>
    </message>
    <message>
        <source>(help box open when recorded)</source>
        <translation>(bei der Aufnahme war die Hilfe offen)</translation>
    </message>
    <message>
        <source>(high scores open when recorded)</source>
        <translation>(bei der Aufnahme war die Bestenliste offen)</translation>
    </message>
    <message>
        <source>(minimised when recorded)</source>
        <translation>(bei der Aufnahme minimiert)</translation>
    </message>
</context>
<context>
    <name>chomper::TutorSteps</name>
    <message>
        <source>(The MASK)</source>
        <translation>(Die MASKE)</translation>
    </message>
    <message>
        <source>(The Image)</source>
        <translation>(Das Bild)</translation>
    </message>
    <message>
        <source>Welcome to a step-by-step course in sprite animation with BitBlt. Faster graphics interfaces exist, but the ideas you learn here carry over to any technique. Click the Next button to begin, and again to go on to each step.</source>
        <translation>Willkommen zu einem Kurs in Sprite-Animation mit BitBlt, Schritt für Schritt. Es gibt schnellere Grafikschnittstellen, doch was Sie hier lernen, gilt für jede Technik. Klicken Sie auf „Weiter“, um zu beginnen, und erneut für jeden weiteren Schritt.</translation>
    </message>
    <message>
        <source>NOTE: This tutorial assumes that you already know BitBlt and how to make system calls. If you do not, please learn them first.</source>
        <translation>HINWEIS: Dieses Tutorial setzt voraus, dass Sie BitBlt kennen und wissen, wie man Systemaufrufe macht. Falls nicht, lernen Sie das bitte zuerst.</translation>
    </message>
    <message>
        <source>First, set the ScaleMode of forms and picture boxes to pixels and their AutoRedraw to True. Your own projects need not (the other settings have uses discussed at the end), but this tutorial does for simplicity.</source>
        <translation>Stellen Sie zuerst ScaleMode von Formularen und Bildfeldern auf Pixel, AutoRedraw auf True. Ihre Projekte müssen das nicht (mehr dazu am Ende), hier geschieht es der Einfachheit halber.</translation>
    </message>
    <message>
        <source>Include the graphics calls you commonly need: BitBlt and StretchBlt for whole images or parts of them, GetPixel and SetPixel for work pixel by pixel.</source>
        <translation>Binden Sie die Grafikaufrufe ein, die Sie oft brauchen: BitBlt und StretchBlt für ganze Bilder oder Teile davon, GetPixel und SetPixel für Arbeit Pixel für Pixel.</translation>
    </message>
    <message>
        <source>You may need more or fewer; the declarations used are in this window&apos;s own code.</source>
        <translation>Sie brauchen vielleicht mehr oder weniger; die Deklarationen stehen im Code dieses Fensters.</translation>
    </message>
    <message>
        <source>First you need images. Create or load them all on the form, as this tutorial does, or into memory when the program starts.</source>
        <translation>Zuerst brauchen Sie Bilder. Erstellen oder laden Sie alle auf dem Formular, wie dieses Tutorial, oder beim Programmstart in den Speicher.</translation>
    </message>
    <message>
        <source>They may be stored in files, but load them into picture boxes or memory at the start so that they draw fast. That is what commercial games are doing while you wait for them to start.</source>
        <translation>Sie dürfen in Dateien liegen, doch laden Sie sie zu Beginn in Bildfelder oder den Speicher, damit sie schnell gezeichnet werden. Genau das tun kommerzielle Spiele, während Sie auf ihren Start warten.</translation>
    </message>
    <message>
        <source>We start with the hero image, in a picture box named &quot;pNormal&quot;.</source>
        <translation>Wir beginnen mit dem Bild des Helden in einem Bildfeld namens „pNormal“.</translation>
    </message>
    <message>
        <source>The image has a BLACK background: that is where whatever it is painted over, such as a background, is to stay intact.</source>
        <translation>Das Bild hat einen SCHWARZEN Hintergrund: Dort soll das, worüber es gezeichnet wird, etwa ein Hintergrund, unverändert bleiben.</translation>
    </message>
    <message>
        <source>To paint it over other images, such as backgrounds, we also need a MASK of the image.</source>
        <translation>Um es über andere Bilder wie Hintergründe zu zeichnen, brauchen wir außerdem eine MASKE des Bildes.</translation>
    </message>
    <message>
        <source>Why and how come later. The mask is the same size, with the image BLACKENED OUT and its background WHITE. Its picture box is &quot;pMask&quot;.</source>
        <translation>Warum und wie, folgt später. Die Maske ist gleich groß, das Bild darin SCHWARZ AUSGEFÜLLT und sein Hintergrund WEISS. Ihr Bildfeld heißt „pMask“.</translation>
    </message>
    <message>
        <source>Next, we need to have a background of some sort.</source>
        <translation>Als Nächstes brauchen wir irgendeinen Hintergrund.</translation>
    </message>
    <message>
        <source>The background may be one bitmap, as here, or a tile map of small bitmaps that are refreshed on the map as needed, as the game in this program does.</source>
        <translation>Der Hintergrund kann eine einzige Bitmap sein, wie hier, oder eine Kachelkarte aus kleinen Bitmaps, die bei Bedarf auf der Karte erneuert werden, wie im Spiel dieses Programms.</translation>
    </message>
    <message>
        <source>What map am I talking about!? THIS map.</source>
        <translation>Von welcher Karte rede ich!? Von DIESER Karte.</translation>
    </message>
    <message>
        <source>The map is the painting canvas that the user sees and interacts with: a picture box here, the form itself in the game. The background is pasted onto it, and it is refreshed with images as needed, pieces of background or sprites.</source>
        <translation>Die Karte ist die Leinwand, die der Benutzer sieht und mit der er spielt: hier ein Bildfeld, im Spiel das Formular selbst. Der Hintergrund wird darauf kopiert, und bei Bedarf wird sie mit Bildern erneuert, mit Stücken des Hintergrunds oder Sprites.</translation>
    </message>
    <message>
        <source>Now down to the details. First paint the background you need onto the map; here, the whole background.</source>
        <translation>Nun zu den Einzelheiten. Zeichnen Sie zuerst den nötigen Hintergrund auf die Karte, hier den ganzen Hintergrund.</translation>
    </message>
    <message>
        <source>The last parameter is the paint type, or paint mode: a plain copy with vbSrcCopy.</source>
        <translation>Der letzte Parameter ist die Rasteroperation: mit vbSrcCopy eine einfache Kopie.</translation>
    </message>
    <message>
        <source>Choose where the sprite goes, (10,10), and BitBlt the image&apos;s MASK there first.</source>
        <translation>Wählen Sie die Stelle des Sprites, (10,10), und kopieren Sie zuerst die MASKE des Bildes mit BitBlt dorthin.</translation>
    </message>
    <message>
        <source>1) Instead of using vbSrcCopy, we used vbSrcAnd as our paint type with our MASK</source>
        <translation>1) Statt vbSrcCopy haben wir vbSrcAnd als Rasteroperation für unsere MASKE genommen</translation>
    </message>
    <message>
        <source>2) The result is that the WHITE portions of our picture did NOT overwrite the background!</source>
        <translation>2) So haben die WEISSEN Teile des Bildes den Hintergrund NICHT überschrieben!</translation>
    </message>
    <message>
        <source>Now BitBlt the actual image at the same coordinates, (10,10).</source>
        <translation>Kopieren Sie nun das eigentliche Bild mit BitBlt an dieselben Koordinaten, (10,10).</translation>
    </message>
    <message>
        <source>1) This time, we used the paint type vbSrcPaint with our actual image.</source>
        <translation>1) Diesmal haben wir die Rasteroperation vbSrcPaint mit dem eigentlichen Bild genommen.</translation>
    </message>
    <message>
        <source>2) The result is that the BLACK portions of our picture did NOT overwrite the background!</source>
        <translation>2) So haben die SCHWARZEN Teile des Bildes den Hintergrund NICHT überschrieben!</translation>
    </message>
    <message>
        <source>The image now sits over the background without overwriting the part of the background that was to stay intact.</source>
        <translation>Das Bild liegt jetzt über dem Hintergrund, ohne den Teil des Hintergrunds zu überschreiben, der unverändert bleiben sollte.</translation>
    </message>
    <message>
        <source>To make a sprite seem to move across the map, remove its current image and paint a new one at the new place.</source>
        <translation>Damit sich ein Sprite scheinbar über die Karte bewegt, entfernen Sie sein jetziges Bild und zeichnen ein neues an der neuen Stelle.</translation>
    </message>
    <message>
        <source>But how do we remove the sprite from the map?</source>
        <translation>Doch wie entfernen wir das Sprite von der Karte?</translation>
    </message>
    <message>
        <source>One way is to refresh the whole map, but that is too slow for larger maps and is likely to make the map flicker.</source>
        <translation>Man könnte die ganze Karte neu zeichnen, doch das ist für größere Karten zu langsam und lässt die Karte leicht flackern.</translation>
    </message>
    <message>
        <source>Instead, replace that part of the map with a copy from the background: the part highlighted in red below. The red highlight is only for this tutorial&apos;s display; it is not something you draw.</source>
        <translation>Ersetzen Sie stattdessen diesen Teil der Karte durch eine Kopie aus dem Hintergrund: den unten rot markierten Teil. Die rote Markierung dient nur der Anzeige dieses Tutorials; Sie zeichnen sie nicht.</translation>
    </message>
    <message>
        <source>... and the sprite is gone. Then paint the next image at the new place, again the MASK with vbSrcAnd and then the image with vbSrcPaint: the illusion of movement.</source>
        <translation>… und das Sprite ist fort. Dann zeichnen Sie das nächste Bild an der neuen Stelle, wieder erst die MASKE mit vbSrcAnd, dann das Bild mit vbSrcPaint: fertig ist die Illusion der Bewegung.</translation>
    </message>
    <message>
        <source>Piece of cake, right? Well...</source>
        <translation>Ein Kinderspiel, oder? Na ja …</translation>
    </message>
    <message>
        <source>The bad news: keeping track of all the images, and of which one to use when, is a real chore.</source>
        <translation>Die schlechte Nachricht: Den Überblick über alle Bilder zu behalten und darüber, welches wann dran ist, ist echte Schinderei.</translation>
    </message>
    <message>
        <source>Why is it such a chore? Remember our hero sprite?</source>
        <translation>Warum so mühsam? Erinnern Sie sich an unser Helden-Sprite?</translation>
    </message>
    <message>
        <source>Every sprite needs an image of each state of the character for its animation over a background, and a mask for each image: the hero alone needs 16 images.</source>
        <translation>Jedes Sprite braucht für seine Animation über einem Hintergrund ein Bild für jeden Zustand der Figur und eine Maske für jedes Bild: Allein der Held braucht 16 Bilder.</translation>
    </message>
    <message>
        <source>One for each direction with the mouth closing and with it opening, and a mask for each. Flipping them all in a paint program and keeping track of them in files is a lot of work.</source>
        <translation>Eines für jede Richtung mit sich schließendem und mit sich öffnendem Mund, und für jedes eine Maske. Sie alle im Malprogramm zu spiegeln und in Dateien zu verwalten, ist viel Arbeit.</translation>
    </message>
    <message>
        <source>Worse still, when you change the hero&apos;s look, all of those images must be made again.</source>
        <translation>Schlimmer noch: Ändern Sie das Aussehen des Helden, müssen all diese Bilder neu gemacht werden.</translation>
    </message>
    <message>
        <source>But there&apos;s some good news...</source>
        <translation>Aber es gibt auch gute Nachrichten …</translation>
    </message>
    <message>
        <source>Before the good news: you now know what you need about images and how to paint them over a background. How you make, store and handle images in code is your choice.</source>
        <translation>Vorher noch: Sie wissen jetzt, was Sie über Bilder wissen müssen und wie man sie über einen Hintergrund zeichnet. Wie Sie Bilder im Code erzeugen, speichern und verwalten, bleibt Ihnen überlassen.</translation>
    </message>
    <message>
        <source>Next come tips and tricks that make it much easier, given a little math.</source>
        <translation>Als Nächstes kommen Tipps und Tricks, die mit etwas Mathematik vieles leichter machen.</translation>
    </message>
    <message>
        <source>Part 2: Creating/Generating/Manipulating your sprites.</source>
        <translation>Teil 2: Sprites erstellen, erzeugen und bearbeiten.</translation>
    </message>
    <message>
        <source>Generating sprite images saves time in the long run and, done well, rules out a sprite made wrong by accident. Back to our hero.</source>
        <translation>Sprite-Bilder zu erzeugen spart auf Dauer Zeit und schließt, gut gemacht, ein versehentlich falsch gezeichnetes Sprite aus. Zurück zu unserem Helden.</translation>
    </message>
    <message>
        <source>This time our hero does NOT have a black background yet. The background must be a colour the picture does not contain; it has black but no white, so it is WHITE (why comes later).</source>
        <translation>Diesmal hat unser Held noch KEINEN schwarzen Hintergrund. Der Hintergrund braucht eine Schlüsselfarbe, die im Bild nicht vorkommt; es enthält Schwarz, aber kein Weiß, also ist er WEISS (warum, folgt später).</translation>
    </message>
    <message>
        <source>Its picture box is pChomp(0), the first element of an array of picture boxes, each element holding the next East-facing sprite of the animation.</source>
        <translation>Sein Bildfeld ist pChomp(0), das erste Element eines Arrays von Bildfeldern; jedes Element hält das nächste nach Osten blickende Sprite der Animation.</translation>
    </message>
    <message>
        <source>What exactly do I mean by that?</source>
        <translation>Was genau meine ich damit?</translation>
    </message>
    <message>
        <source>Every East-facing animation image of the hero is an element of the picture box array. The game uses two, one with the mouth closing and one with it opening: pChomp(0) and pChomp(1).</source>
        <translation>Jedes nach Osten blickende Animationsbild des Helden ist ein Element des Bildfeld-Arrays. Das Spiel nutzt zwei, eines mit sich schließendem und eines mit sich öffnendem Mund: pChomp(0) und pChomp(1).</translation>
    </message>
    <message>
        <source>More animation images would simply be more elements.</source>
        <translation>Mehr Animationsbilder wären einfach mehr Elemente.</translation>
    </message>
    <message>
        <source>Next, the other images are generated for each element, starting with pChomp(0). How it is done is in the procedure &quot;CreateChomperFrames.&quot; in the included code.</source>
        <translation>Als Nächstes werden für jedes Element die übrigen Bilder erzeugt, beginnend mit pChomp(0). Wie das geht, steht in der Prozedur „CreateChomperFrames“ im mitgelieferten Code.</translation>
    </message>
    <message>
        <source>Why the details are skipped comes soon; note that the other directions are made WITHIN THE SAME PICTUREBOX.</source>
        <translation>Warum die Einzelheiten übersprungen werden, folgt gleich; beachten Sie, dass die anderen Richtungen IM SELBEN BILDFELD entstehen.</translation>
    </message>
    <message>
        <source>Next, &quot;CreateMasks&quot; runs on pChomp(0) and makes the masks as a second row WITHIN THE SAME PICTUREBOX.</source>
        <translation>Als Nächstes läuft „CreateMasks“ über pChomp(0) und legt die Masken als zweite Reihe IM SELBEN BILDFELD an.</translation>
    </message>
    <message>
        <source>The result holds every sprite we need: the images now have a BLACK background, and the masks complement them exactly.</source>
        <translation>Das Ergebnis ist ein Sprite-Sheet mit jedem Sprite, das wir brauchen: Die Bilder haben jetzt einen SCHWARZEN Hintergrund, und die Masken ergänzen sie genau.</translation>
    </message>
    <message>
        <source>A side note: &quot;CreateMasks&quot; takes the colour of the top-left pixel as the background colour of the whole sheet, which lets it make the masks and black out the images&apos; backgrounds.</source>
        <translation>Nebenbei: „CreateMasks“ nimmt die Farbe des Pixels oben links als Schlüsselfarbe des ganzen Sprite-Sheets; damit macht es die Masken und schwärzt die Hintergründe der Bilder.</translation>
    </message>
    <message>
        <source>That is why the first background was WHITE, a colour not in the image. GREEN or BLUE or any other colour absent from the image would do as well.</source>
        <translation>Deshalb war der erste Hintergrund WEISS, eine Farbe, die im Bild fehlt. GRÜN oder BLAU oder jede andere Farbe, die im Bild nicht vorkommt, täte es ebenso.</translation>
    </message>
    <message>
        <source>The same is done for pChomp(1), which gives all 16 images of the hero that the game needs: 8 images and their 8 masks.</source>
        <translation>Dasselbe geschieht mit pChomp(1); das ergibt alle 16 Bilder des Helden, die das Spiel braucht: 8 Bilder und ihre 8 Masken.</translation>
    </message>
    <message>
        <source>The details of these functions are skipped because they are only ONE WAY of making sprites: a sprite may need diagonal directions, or be a character seen from above rather than a flat figure seen from the side.</source>
        <translation>Die Einzelheiten dieser Funktionen werden übersprungen, weil sie nur EIN WEG sind, Sprites zu erzeugen: Ein Sprite braucht vielleicht schräge Richtungen, oder es ist eine Figur von oben statt einer flachen Figur von der Seite.</translation>
    </message>
    <message>
        <source>The work of generating differs from game to game and even from sprite to sprite, as you will see next.</source>
        <translation>Die Arbeit des Erzeugens ist von Spiel zu Spiel und sogar von Sprite zu Sprite anders, wie Sie gleich sehen.</translation>
    </message>
    <message>
        <source>The ghosts cannot use the same rotation, which would lay them on their side or turn them upside down. Their four direction images were drawn by hand in one bitmap in a paint program.</source>
        <translation>Die Geister können nicht dieselbe Drehung nutzen, die sie auf die Seite legen oder auf den Kopf stellen würde. Ihre vier Richtungsbilder wurden im Malprogramm von Hand in eine Bitmap gezeichnet.</translation>
    </message>
    <message>
        <source>But doesn&apos;t our hero face four ghosts of different colours?</source>
        <translation>Aber steht unser Held nicht vier Geistern in verschiedenen Farben gegenüber?</translation>
    </message>
    <message>
        <source>Yes, which leaves a choice: draw each coloured ghost by hand and place it on the form, or generate them in code by loading each new pGhost(Index), copying the picture of pGhost(0) and replacing its main colour with the new colour.</source>
        <translation>Ja, und damit bleibt eine Wahl: jeden farbigen Geist von Hand zeichnen und aufs Formular legen, oder sie im Code erzeugen, indem man jedes neue pGhost(Index) lädt, das Bild von pGhost(0) kopiert und seine Hauptfarbe durch die neue ersetzt.</translation>
    </message>
    <message>
        <source>It is a dilemma.</source>
        <translation>Ein Dilemma.</translation>
    </message>
    <message>
        <source>Either draw them quickly in a paint program and put them on the form, or spend longer writing generator code; after that, a change of their look means changing pGhost(0) alone instead of all four.</source>
        <translation>Entweder zeichnet man sie schnell im Malprogramm und legt sie aufs Formular, oder man schreibt länger an Generator-Code; danach heißt ein neues Aussehen, nur pGhost(0) zu ändern statt aller vier.</translation>
    </message>
    <message>
        <source>There is no single right answer; each developer decides what is most practical.</source>
        <translation>Es gibt nicht die eine richtige Antwort; jeder Entwickler entscheidet, was am praktischsten ist.</translation>
    </message>
    <message>
        <source>A ghost generator was written and has just run; see the procedure &quot;CreateNewGhost&quot;.</source>
        <translation>Ein Geister-Generator wurde geschrieben und ist gerade gelaufen; siehe die Prozedur „CreateNewGhost“.</translation>
    </message>
    <message>
        <source>Notice that the ghosts have a YELLOW background instead of WHITE.</source>
        <translation>Beachten Sie, dass die Geister einen GELBEN Hintergrund haben statt eines WEISSEN.</translation>
    </message>
    <message>
        <source>The mask generator takes the top-left pixel of a sheet as the colour to BLACKEN out, and the ghosts contain WHITE, so their background had to be a colour that is not in the image.</source>
        <translation>Der Maskengenerator nimmt das Pixel oben links eines Sprite-Sheets als Schlüsselfarbe, die er SCHWÄRZT, und die Geister enthalten WEISS; ihr Hintergrund brauchte also eine Farbe, die im Bild nicht vorkommt.</translation>
    </message>
    <message>
        <source>The mask generator now runs on each Ghost(Index) picture box.</source>
        <translation>Der Maskengenerator läuft jetzt über jedes Bildfeld Ghost(Index).</translation>
    </message>
    <message>
        <source>IMPORTANT: This is only ONE WAY of arranging sprites. The masks could have a picture box of their own, or each direction could.</source>
        <translation>WICHTIG: Das ist nur EIN WEG, Sprites anzuordnen. Die Masken könnten ein eigenes Bildfeld haben, oder jede Richtung eines.</translation>
    </message>
    <message>
        <source>Once you choose a system of arranging, storing and generating sprites, you must know how to reach each sprite in it.</source>
        <translation>Haben Sie sich für ein System zum Anordnen, Speichern und Erzeugen von Sprites entschieden, müssen Sie wissen, wie Sie darin jedes Sprite erreichen.</translation>
    </message>
    <message>
        <source>This arrangement is already a little untidy, since it is not consistent.</source>
        <translation>Diese Anordnung ist schon ein wenig unordentlich, weil sie nicht einheitlich ist.</translation>
    </message>
    <message>
        <source>pChomp(0) and pChomp(1) are two images of the hero moving the same way, whereas Ghost(0) and Ghost(1) are two different ghosts. No problem, as long as you keep it straight.</source>
        <translation>pChomp(0) und pChomp(1) sind zwei Bilder des Helden in derselben Richtung, Ghost(0) und Ghost(1) dagegen zwei verschiedene Geister. Kein Problem, solange Sie den Überblick behalten.</translation>
    </message>
    <message>
        <source>Here is an overview of how this arrangement is tracked, which makes it easier to copy the right image at the right time.</source>
        <translation>Hier ein Überblick, wie diese Anordnung verwaltet wird; so lässt sich leichter das richtige Bild zur richtigen Zeit kopieren.</translation>
    </message>
    <message>
        <source>Here&apos;s where the math comes into play...</source>
        <translation>Jetzt kommt die Mathematik ins Spiel …</translation>
    </message>
    <message>
        <source>An Enum called Direction was set up with these elements:</source>
        <translation>Ein Enum namens Direction wurde mit diesen Elementen angelegt:</translation>
    </message>
    <message>
        <source>Two constants were declared for the width and height of one sprite:</source>
        <translation>Zwei Konstanten wurden für Breite und Höhe eines Sprites deklariert:</translation>
    </message>
    <message>
        <source>To draw a sprite, name the sheet&apos;s picture box, the Direction the sprite faces (here North) and the map coordinates (10,10), with this math:</source>
        <translation>Um ein Sprite zu zeichnen, nennen Sie das Bildfeld des Sprite-Sheets, die Direction des Sprites (hier North) und die Koordinaten auf der Karte (10,10), mit dieser Rechnung:</translation>
    </message>
    <message>
        <source>The same for Ghost #2 heading West at (20,20):</source>
        <translation>Dasselbe für Geist Nr. 2 in Richtung West bei (20,20):</translation>
    </message>
    <message>
        <source>There is much power and flexibility here, as long as you follow the math.</source>
        <translation>Darin steckt viel Kraft und Freiheit, solange Sie der Rechnung folgen.</translation>
    </message>
    <message>
        <source>Here is an explanation for this arrangement, on the example of Ghost #2 heading West.</source>
        <translation>Hier eine Erklärung dieser Anordnung am Beispiel von Geist Nr. 2 in Richtung West.</translation>
    </message>
    <message>
        <source>A Direction value (East to North are 0 to 3) times the sprite width W = 32 gives the x coordinate in the sheet&apos;s picture box; for West, 32 × 3 = 96. The MASK is painted from y = H = 32, the sheet&apos;s second row, and the image from the same x with y = 0, the top row. Got it?</source>
        <translation>Ein Wert von Direction (East bis North sind 0 bis 3) mal die Sprite-Breite W = 32 ergibt die x‑Koordinate im Bildfeld des Sprite-Sheets; für West 32 × 3 = 96. Die MASKE wird ab y = H = 32 kopiert, der zweiten Reihe des Sprite-Sheets, das Bild vom selben x mit y = 0, der obersten Reihe. Alles klar?</translation>
    </message>
    <message>
        <source>Whew! Now if you didn&apos;t follow that entirely, DON&apos;T WORRY!!</source>
        <translation>Puh! Falls Sie das nicht ganz verstanden haben: KEINE SORGE!!</translation>
    </message>
    <message>
        <source>What matters is the first section: painting an image over a background while keeping the background around the sprite intact. The rest is only ONE WAY of arranging and making sprites.</source>
        <translation>Was zählt, ist der erste Teil: ein Bild über einen Hintergrund zeichnen und dabei den Hintergrund um das Sprite herum unverändert lassen. Der Rest ist nur EIN WEG, Sprites anzuordnen und zu erzeugen.</translation>
    </message>
    <message>
        <source>Experience teaches best, so experiment and have fun!</source>
        <translation>Erfahrung ist der beste Lehrer, also probieren Sie aus und haben Sie Spaß!</translation>
    </message>
    <message>
        <source>Part 3: A few bonus tips and tricks.</source>
        <translation>Teil 3: Ein paar Tipps und Tricks als Zugabe.</translation>
    </message>
    <message>
        <source>Screen resolution differs between users. Take a simple approach like the game&apos;s, or change the user&apos;s resolution and colour depth with system calls: ideal, but it risks upsetting the display if your code is not robust.</source>
        <translation>Die Bildschirmauflösung ist bei jedem Benutzer anders. Gehen Sie so einfach vor wie das Spiel, oder ändern Sie Auflösung und Farbtiefe des Benutzers per Systemaufruf: ideal, doch ohne robusten Code kann die Anzeige durcheinandergeraten.</translation>
    </message>
    <message>
        <source>Two other solutions...</source>
        <translation>Zwei weitere Lösungen …</translation>
    </message>
    <message>
        <source>One is StretchBlt, stretching or contracting images by ratios of the screen&apos;s dimensions. Stretching makes images blocky.</source>
        <translation>Eine ist StretchBlt, das Bilder im Verhältnis der Bildschirmmaße streckt oder staucht. Strecken macht Bilder klotzig.</translation>
    </message>
    <message>
        <source>Contracting makes images lose some clarity.</source>
        <translation>Stauchen lässt Bilder etwas an Schärfe verlieren.</translation>
    </message>
    <message>
        <source>The last solution, separate images for each screen resolution, gives the best picture but is too much work for the gain, unless you are a big commercial game company that lets users run at many resolutions.</source>
        <translation>Die letzte Lösung, eigene Bilder für jede Bildschirmauflösung, gibt das beste Bild, ist aber zu viel Arbeit für den Gewinn, außer Sie sind ein großer Spielehersteller, dessen Spiele in vielen Auflösungen laufen.</translation>
    </message>
    <message>
        <source>So a simple approach like the game&apos;s is best for now. Changing the screen resolution to suit the program remains the ideal, but the riskiest without robust code.</source>
        <translation>Vorerst ist also ein einfaches Vorgehen wie das des Spiels am besten. Die Auflösung dem Programm anzupassen, bleibt das Ideal, ohne robusten Code aber das riskanteste.</translation>
    </message>
    <message>
        <source>The sprites here are generated at run time, but they need not be.</source>
        <translation>Die Sprites hier werden zur Laufzeit erzeugt, doch das muss nicht sein.</translation>
    </message>
    <message>
        <source>A separate program could generate all the images and masks into files that your program loads into picture boxes or memory when it starts.</source>
        <translation>Ein eigenes Programm könnte alle Bilder und Masken in Dateien erzeugen, die Ihr Programm beim Start in Bildfelder oder den Speicher lädt.</translation>
    </message>
    <message>
        <source>Timer Vs. Loops...</source>
        <translation>Timer oder Schleifen …</translation>
    </message>
    <message>
        <source>Animation must be timed so that it runs at the same speed on every machine. Timers are far too clumsy for smooth game animation and are not recommended.</source>
        <translation>Animation muss getaktet sein, damit sie auf jedem Rechner gleich schnell läuft. Timer sind für flüssige Spielanimation viel zu plump und nicht zu empfehlen.</translation>
    </message>
    <message>
        <source>Use a loop with the ways out you need instead: the game loop.</source>
        <translation>Nehmen Sie stattdessen eine Schleife mit den Ausgängen, die Sie brauchen: die Spielschleife.</translation>
    </message>
    <message>
        <source>About the game-loop method:</source>
        <translation>Zur Spielschleife:</translation>
    </message>
    <message>
        <source>Do NOT slow the animation down with the Sleep system call, which wastes the processor. Control the frames per second instead, which also makes changing the game&apos;s speed easy; the game shows how.</source>
        <translation>Bremsen Sie die Animation NICHT mit dem Systemaufruf Sleep, der den Prozessor verschwendet. Steuern Sie stattdessen die Bilder pro Sekunde; so lässt sich auch das Tempo des Spiels leicht ändern, wie das Spiel zeigt.</translation>
    </message>
    <message>
        <source>The AutoRedraw property: it was set TRUE everywhere earlier. The invisible picture boxes that hold images need TRUE, but the form, or whatever serves as the canvas, should be FALSE.</source>
        <translation>Die Eigenschaft AutoRedraw: Sie wurde vorhin überall auf TRUE gesetzt. Die unsichtbaren Bildfelder mit den Bildern brauchen TRUE, das Formular aber, oder was sonst als Leinwand dient, sollte FALSE haben.</translation>
    </message>
    <message>
        <source>That is faster and flickers less. It takes a little more work to keep the map&apos;s image: repaint the map onto the form in the form&apos;s Paint event, as the game does.</source>
        <translation>Das ist schneller und flackert weniger. Das Bild der Karte zu erhalten, kostet etwas mehr Arbeit: Zeichnen Sie die Karte im Paint-Ereignis des Formulars neu auf das Formular, wie das Spiel es tut.</translation>
    </message>
    <message>
        <source>That&apos;s it!</source>
        <translation>Das war’s!</translation>
    </message>
    <message>
        <source>I hope this tutorial was helpful and thorough. The game&apos;s logic was not covered, but you can study the game included in this program for it.</source>
        <translation>Ich hoffe, dieses Tutorial war hilfreich und gründlich. Die Logik des Spiels kam nicht vor, doch Sie können sie am Spiel in diesem Programm studieren.</translation>
    </message>
    <message>
        <source>Please send me your feedback. Thanks!</source>
        <translation>Bitte schicken Sie mir Ihre Rückmeldung. Danke!</translation>
    </message>
</context>
<context>
    <name>chomper::frmChomper</name>
    <message>
        <source>Chomper-Valdoro was once a humble pellet inspector, until he found out that pellets taste far better than paperwork. Now he hoards every pellet in the maze and has hired four ghosts on temporary contracts to guard them. Eat his whole stash on all five levels and he will have to go back to inspecting.</source>
        <translation>Chomper-Valdoro war einst ein braver Pellet-Prüfer, bis er merkte, dass Pellets viel besser schmecken als Papierkram. Jetzt hortet er jedes Pellet im Labyrinth und hat vier Geister befristet als Wächter angeheuert. Friss seinen ganzen Vorrat auf allen fünf Levels, dann muss er zurück ins Prüfamt.</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Spieloptionen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Normal Chomper</source>
        <translation>Normaler Chomper</translation>
    </message>
    <message>
        <source>Evil Chomper</source>
        <translation>Böser Chomper</translation>
    </message>
    <message>
        <source>Valdoro Graphics</source>
        <translation>Valdoro-Grafik</translation>
    </message>
    <message>
        <source>Maze Size</source>
        <translation>Labyrinthgröße</translation>
    </message>
    <message>
        <source>Small   (Available at Resolution 800 x 600 and higher)</source>
        <translation>Klein   (ab einer Bildschirmauflösung von 800 × 600)</translation>
    </message>
    <message>
        <source>Large  (Available at Resolution 1024 x 768 and higher)</source>
        <translation>Groß  (ab einer Bildschirmauflösung von 1024 × 768)</translation>
    </message>
    <message>
        <source>The smaller maze takes less time to complete. However, the larger maze gives more room to maneuver which can be helpful at higher levels.</source>
        <translation>Das kleinere Labyrinth ist schneller geschafft. Das größere lässt dafür mehr Raum zum Ausweichen, was in höheren Levels helfen kann.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cannot run in resolutions under 800 x 640.<byte value="xd"/>
<byte value="xd"/>
By the way, why are you running in anything less than a resolution of 800 x 640!?</source>
        <translation>Läuft nicht bei Auflösungen unter 800 × 640.<byte value="xd"/>
<byte value="xd"/>
Übrigens: Warum läuft dein Bildschirm überhaupt mit weniger als 800 × 640!?</translation>
    </message>
    <message>
        <source>Too Small!</source>
        <translation>Zu klein!</translation>
    </message>
</context>
<context>
    <name>chomper::frmMain</name>
    <message>
        <source>Select Program</source>
        <translation>Programm wählen</translation>
    </message>
    <message>
        <source>Graphical Tutorial on Sprite Animation using BitBlt</source>
        <translation>Grafik-Tutorial zur Sprite-Animation mit BitBlt</translation>
    </message>
    <message>
        <source>Chompmaster</source>
        <translation>Chompmaster</translation>
    </message>
    <message>
        <source>Check this out FIRST!!</source>
        <translation>Bitte ZUERST ansehen!!</translation>
    </message>
</context>
<context>
    <name>chomper::frmTutor</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Dummy Images</source>
        <translation>Platzhalterbilder</translation>
    </message>
    <message>
        <source>Closing Mouths</source>
        <translation>Mund schließt sich</translation>
    </message>
    <message>
        <source>Opening Mouths</source>
        <translation>Mund öffnet sich</translation>
    </message>
</context>
<context>
    <name>chomper::rules</name>
    <message>
        <source>Congratulations! You defeated Chomper-Valdoro!</source>
        <translation>Glückwunsch! Du hast Chomper-Valdoro besiegt!</translation>
    </message>
    <message>
        <source>Chomper-Valdoro</source>
        <translation>Chomper-Valdoro</translation>
    </message>
</context>
</TS>
