<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Charts</name>
    <message>
        <source>BogSek</source>
        <translation>arcsec</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unerwartetes Argument &quot;%1&quot;.</source>
        <translation>Unexpected argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Tabelle kann nicht auf die Standardausgabe geschrieben werden: %1</source>
        <translation>The table cannot be written to standard output: %1</translation>
    </message>
    <message>
        <source>Die Tabelle kann nicht nach &quot;%1&quot; geschrieben werden: %2</source>
        <translation>The table cannot be written to &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Bewegung des Sirius-Systems: eine Lehrsimulation des Doppelsterns Sirius A und B, wie man ihn von der Erde aus sieht.</source>
        <translation>Motion of the Sirius System: a teaching simulation of the binary star Sirius A and B as seen from Earth.</translation>
    </message>
    <message>
        <source>FAKTOR</source>
        <translation>FACTOR</translation>
    </message>
    <message>
        <source>SPRACHE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; für --zoom: fit oder ein Faktor von %2 bis %3.</source>
        <translation>Invalid value &quot;%1&quot; for --zoom: fit or a factor from %2 to %3.</translation>
    </message>
    <message>
        <source>Unbekannte Sprache &quot;%1&quot; für --lang: de oder en.</source>
        <translation>Unknown language &quot;%1&quot; for --lang: de or en.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster um FAKTOR vergrößert (zum Beispiel 1.5) oder mit „fit“ so groß, wie es auf den Bildschirm passt.</source>
        <translation>Shows the window enlarged by FACTOR (for example 1.5) or with &quot;fit&quot; as large as fits the screen.</translation>
    </message>
    <message>
        <source>Sprache des Fensters: de (Deutsch) oder en (Englisch). Ohne diese Angabe: Englisch, wenn die Arbeitsumgebung Englisch vor Deutsch wünscht, sonst Deutsch.</source>
        <translation>Language of the window: de (German) or en (English). If omitted: English when the desktop asks for English before German, otherwise German.</translation>
    </message>
    <message>
        <source>Schreibt die Tabelle der Bahnpositionen als CSV in DATEI („-“ für die Standardausgabe) und endet, ohne ein Fenster zu öffnen.</source>
        <translation>Writes the table of orbital positions as CSV to FILE (&quot;-&quot; for standard output) and exits without opening a window.</translation>
    </message>
</context>
<context>
    <name>InformationText</name>
    <message>
        <source>Kein Informationstext für die Sprache „%1“</source>
        <translation>No information text for the language &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Abschnitt „%1“ kommt zweimal vor; es gilt der erste</source>
        <translation>Section &quot;%1&quot; appears twice; the first one counts</translation>
    </message>
    <message>
        <source>Abschnitt „%1“ fehlt</source>
        <translation>Section &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>Abschnitt „%1“ hat keinen Text</source>
        <translation>Section &quot;%1&quot; has no words</translation>
    </message>
    <message>
        <source>Abschnitt „right-elements“ enthält keine &lt;table&gt;</source>
        <translation>Section &quot;right-elements&quot; holds no &lt;table&gt;</translation>
    </message>
    <message>
        <source>Tabelle, Zeile %1: Name, Symbol oder Wert fehlt</source>
        <translation>Table, row %1: name, symbol or value is missing</translation>
    </message>
    <message>
        <source>Die Tabelle hat unter den Überschriften keine Zeilen</source>
        <translation>The table has no rows below its headings</translation>
    </message>
    <message>
        <source>Unbekannter Abschnitt „%1“</source>
        <translation>Unknown section &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>SkyViewDescription</name>
    <message>
        <source>Sirius B %1 Bogensekunden von Sirius A, Positionswinkel %2 Grad.</source>
        <translation>Sirius B %1 arcseconds from Sirius A, position angle %2 degrees.</translation>
    </message>
    <message>
        <source>Lineare Eigenbewegung, Jahr %1: Der Schwerpunkt ist seit %2 um %3 Bogensekunden gewandert.</source>
        <translation>Linear proper motion, year %1: the centre of mass has moved %3 arcseconds since %2.</translation>
    </message>
    <message>
        <source>Gekoppelte Bewegung, Sirius A, Jahr %1: Sirius A %2 Bogensekunden vom Schwerpunkt.</source>
        <translation>Combined motion, Sirius A, year %1: Sirius A %2 arcseconds from the centre of mass.</translation>
    </message>
    <message>
        <source>Gekoppelte Bewegung, Sirius A und B, Jahr %1: %2</source>
        <translation>Combined motion, Sirius A and B, year %1: %2</translation>
    </message>
    <message>
        <source>Ellipsen ohne Eigenbewegung, Jahr %1: %2</source>
        <translation>Ellipses without proper motion, year %1: %2</translation>
    </message>
</context>
<context>
    <name>SkyViewMenu</name>
    <message>
        <source>eigenbewegung</source>
        <comment>file name word for the proper-motion mode</comment>
        <translation>proper-motion</translation>
    </message>
    <message>
        <source>gekoppelt</source>
        <comment>file name word for the coupled mode</comment>
        <translation>combined</translation>
    </message>
    <message>
        <source>ellipsen</source>
        <comment>file name word for the ellipse mode</comment>
        <translation>ellipses</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Zeile</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Jahr (1744 bis 1894)</source>
        <translation>Year (1744 to 1894)</translation>
    </message>
    <message>
        <source>Jahr (1894 bis 2044)</source>
        <translation>Year (1894 to 2044)</translation>
    </message>
    <message>
        <source>Sirius A West [Bogensekunden]</source>
        <translation>Sirius A west [arcseconds]</translation>
    </message>
    <message>
        <source>Sirius A Nord [Bogensekunden]</source>
        <translation>Sirius A north [arcseconds]</translation>
    </message>
    <message>
        <source>Sirius B West [Bogensekunden]</source>
        <translation>Sirius B west [arcseconds]</translation>
    </message>
    <message>
        <source>Sirius B Nord [Bogensekunden]</source>
        <translation>Sirius B north [arcseconds]</translation>
    </message>
    <message>
        <source>Schwerpunktdrift West [Bogensekunden]</source>
        <translation>Centre-of-mass drift west [arcseconds]</translation>
    </message>
    <message>
        <source>Schwerpunktdrift Nord [Bogensekunden]</source>
        <translation>Centre-of-mass drift north [arcseconds]</translation>
    </message>
    <message>
        <source>Abstand scheinbar [Bogensekunden]</source>
        <translation>Apparent separation [arcseconds]</translation>
    </message>
    <message>
        <source>Abstand wirklich [Bogensekunden]</source>
        <translation>True separation [arcseconds]</translation>
    </message>
    <message>
        <source>Positionswinkel B von A [Grad]</source>
        <translation>Position angle of B from A [degrees]</translation>
    </message>
    <message>
        <source>t seit Periastron [Jahre]</source>
        <translation>t since periastron [years]</translation>
    </message>
</context>
<context>
    <name>VisualStyle</name>
    <message>
        <source>unlesbare Zeile „%1“</source>
        <translation>unreadable line &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 fehlt</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 ist leer</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>Fehler in %1: %2</source>
        <translation>error in %1: %2</translation>
    </message>
    <message>
        <source>der Stil Fusion fehlt</source>
        <translation>the Fusion style is missing</translation>
    </message>
    <message>
        <source>Der visuelle Stil „%1“ kann nicht angewendet werden: %2. Das Programm läuft mit der Standarddarstellung weiter.</source>
        <translation>The visual style &quot;%1&quot; cannot be applied: %2. The program continues with the default look.</translation>
    </message>
</context>
<context>
    <name>sirius::MainWindow</name>
    <message>
        <source>Bewegung des Sirius-Systems</source>
        <translation>Motion of the Sirius System</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>ohne Bahnkurven</source>
        <translation>without orbits</translation>
    </message>
    <message>
        <source>mit Koordinatensystem</source>
        <translation>with coordinate axes</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Gekoppelte Bewegung  (Sirius A+B )</source>
        <translation>Combined motion (Sirius A+B)</translation>
    </message>
    <message>
        <source>Ellipsen  ( Sirius A+B ) ohne Eigenbewegung</source>
        <translation>Ellipses (Sirius A+B) without proper motion</translation>
    </message>
    <message>
        <source>Lineare Eigenbewegung ( Sirius-System)</source>
        <translation>Linear proper motion (Sirius system)</translation>
    </message>
    <message>
        <source>ohne Bahnkurve</source>
        <translation>without paths</translation>
    </message>
    <message>
        <source>mit Schwerpunkt</source>
        <translation>with centre of mass</translation>
    </message>
    <message>
        <source>Sirius A</source>
        <translation>Sirius A</translation>
    </message>
    <message>
        <source>Sirius A + B</source>
        <translation>Sirius A + B</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Simulation speed</translation>
    </message>
    <message>
        <source>Daten: Bond et al. (2017)</source>
        <translation>Data: Bond et al. (2017)</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Rewind</translation>
    </message>
    <message>
        <source>Jahreszahl           </source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Abstand der beiden Sterne in Bogensekunden</source>
        <translation>Separation of the two stars in arcseconds</translation>
    </message>
    <message>
        <source>scheinbar (am Himmel)</source>
        <translation>apparent (in the sky)</translation>
    </message>
    <message>
        <source>wirklich       (im Weltraum)</source>
        <translation>true (in space)</translation>
    </message>
    <message>
        <source>1744 bis 1894</source>
        <translation>1744 to 1894</translation>
    </message>
    <message>
        <source>1894 bis 2044</source>
        <translation>1894 to 2044</translation>
    </message>
    <message>
        <source>Vorbereitung der Simulation</source>
        <translation>Preparing the simulation</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Hintergrund der Bahnellipsen</source>
        <translation>Background of the orbital ellipses</translation>
    </message>
    <message>
        <source>Hintergrund der Bahn am Himmel</source>
        <translation>Background of the path in the sky</translation>
    </message>
    <message>
        <source>Rahmen der Himmelsansicht</source>
        <translation>Frame of the sky view</translation>
    </message>
    <message>
        <source>Bewegung am Himmel</source>
        <translation>Motion in the sky</translation>
    </message>
    <message>
        <source>Karte ohne Bahnkurven</source>
        <translation>Chart without paths</translation>
    </message>
    <message>
        <source>Karte mit der Bahn von Sirius A</source>
        <translation>Chart with the path of Sirius A</translation>
    </message>
    <message>
        <source>Karte mit den Bahnen von Sirius A und B</source>
        <translation>Chart with the paths of Sirius A and B</translation>
    </message>
    <message>
        <source>Karte mit den Bahnen und dem Schwerpunkt</source>
        <translation>Chart with the paths and the centre of mass</translation>
    </message>
    <message>
        <source>Sirius am Himmel</source>
        <translation>Sirius in the sky</translation>
    </message>
    <message>
        <source>Bahnellipsen ohne Eigenbewegung</source>
        <translation>Orbital ellipses without proper motion</translation>
    </message>
    <message>
        <source>Karte mit Koordinatensystem</source>
        <translation>Chart with coordinate axes</translation>
    </message>
    <message>
        <source>Karte mit Bahnellipsen</source>
        <translation>Chart with orbital ellipses</translation>
    </message>
    <message>
        <source>Sirius A und B auf ihren Bahnellipsen</source>
        <translation>Sirius A and B on their orbital ellipses</translation>
    </message>
    <message>
        <source>Karte ohne Bahnellipsen</source>
        <translation>Chart without orbital ellipses</translation>
    </message>
    <message>
        <source>Darstellung der Bahnellipsen</source>
        <translation>Display of the orbital ellipses</translation>
    </message>
    <message>
        <source>Bahnkurven</source>
        <translation>Paths</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Jahreszahl</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Abstand scheinbar (am Himmel) in Bogensekunden</source>
        <translation>Apparent separation (in the sky) in arcseconds</translation>
    </message>
    <message>
        <source>Abstand wirklich (im Weltraum) in Bogensekunden</source>
        <translation>True separation (in space) in arcseconds</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Die Dynamik des Sirius-Systems</source>
        <translation>The Dynamics of the Sirius System</translation>
    </message>
    <message>
        <source>Unterlage der Startschaltfläche</source>
        <translation>Plate under the start button</translation>
    </message>
    <message>
        <source>mit Bahnkurven</source>
        <comment>orbit view: with the ellipses</comment>
        <translation>with orbits</translation>
    </message>
    <message>
        <source>mit Bahnkurven</source>
        <comment>track view: with the paths</comment>
        <translation>with paths</translation>
    </message>
    <message>
        <source>Die Linie, auf der der Schwerpunkt am Himmel wandert.</source>
        <translation>The line along which the centre of mass moves in the sky.</translation>
    </message>
    <message>
        <source>Die Wellenlinie, auf der Sirius A am Himmel wandert, um die Linie des Schwerpunkts.</source>
        <translation>The wavy path along which Sirius A moves in the sky, about the line of the centre of mass.</translation>
    </message>
    <message>
        <source>Die Wellenlinien, auf denen Sirius A und Sirius B am Himmel wandern.</source>
        <translation>The wavy paths along which Sirius A and Sirius B move in the sky.</translation>
    </message>
    <message>
        <source>Die Wellenlinien von Sirius A und Sirius B und die Linie des Schwerpunkts am Himmel.</source>
        <translation>The wavy paths of Sirius A and Sirius B and the line of the centre of mass in the sky.</translation>
    </message>
    <message>
        <source>Die Bahnellipsen von Sirius A und Sirius B um den Schwerpunkt, mit Koordinatensystem und Himmelsrichtungen.</source>
        <translation>The orbital ellipses of Sirius A and Sirius B about the centre of mass, with coordinate axes and the compass directions.</translation>
    </message>
    <message>
        <source>Die Bahnellipsen von Sirius A und Sirius B um den Schwerpunkt, mit Himmelsrichtungen.</source>
        <translation>The orbital ellipses of Sirius A and Sirius B about the centre of mass, with the compass directions.</translation>
    </message>
    <message>
        <source>Die Himmelsrichtungen, ohne Bahnellipsen.</source>
        <translation>The compass directions, without the orbital ellipses.</translation>
    </message>
</context>
<context>
    <name>sirius::SkyViewMenu</name>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Daten exportieren …</source>
        <translation>Export data…</translation>
    </message>
    <message>
        <source>sirius-%1-%2.png</source>
        <comment>proposed picture file name: mode word, year</comment>
        <translation>sirius-%1-%2.png</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Daten exportieren</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>sirius-tabelle.csv</source>
        <translation>sirius-table.csv</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht gespeichert werden:
%2</source>
        <translation>“%1” could not be saved:
%2</translation>
    </message>
</context>
</TS>
