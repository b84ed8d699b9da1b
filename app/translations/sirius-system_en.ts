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
        <source>Beginnt im Modus MODUS: proper (lineare Eigenbewegung), coupled (gekoppelte Bewegung) oder ellipse (Ellipsen ohne Eigenbewegung).</source>
        <translation>Starts in the mode MODE: proper (linear proper motion), coupled (combined motion) or ellipse (ellipses without proper motion).</translation>
    </message>
    <message>
        <source>MODUS</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>Zeigt in der gekoppelten Bewegung a (Sirius A) oder ab (Sirius A und B); ohne --mode wählt es die gekoppelte Bewegung.</source>
        <translation>Shows a (Sirius A) or ab (Sirius A and B) in the combined motion; without --mode it chooses the combined motion.</translation>
    </message>
    <message>
        <source>STERNE</source>
        <translation>STARS</translation>
    </message>
    <message>
        <source>Darstellung: plain (ohne Bahnkurven) oder paths (mit Bahnkurven) mit --mode coupled oder ellipse, centre (mit Schwerpunkt) mit --mode coupled und --stars ab, axes (mit Koordinatensystem) mit --mode ellipse.</source>
        <translation>Chart: plain (without paths) or paths (with paths) with --mode coupled or ellipse, centre (with the centre of mass) with --mode coupled and --stars ab, axes (with the coordinate system) with --mode ellipse.</translation>
    </message>
    <message>
        <source>DARSTELLUNG</source>
        <translation>CHART</translation>
    </message>
    <message>
        <source>Geht zum Jahr JAHR (von 1743.9 bis 2044.7, zum Beispiel 1862.1) in dessen Zeitfenster.</source>
        <translation>Goes to the year YEAR (from 1743.9 to 2044.7, for example 1862.1) in its time window.</translation>
    </message>
    <message>
        <source>JAHR</source>
        <translation>YEAR</translation>
    </message>
    <message>
        <source>Zeigt nach der Vorbereitung gleich die Simulation, wie ein Klick auf &quot;Simulation&quot;.</source>
        <translation>Shows the simulation as soon as the preparation is done, as a click on &quot;Simulation&quot; does.</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; für --mode: proper, coupled oder ellipse.</source>
        <translation>Invalid value &quot;%1&quot; for --mode: proper, coupled or ellipse.</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; für --stars: a oder ab.</source>
        <translation>Invalid value &quot;%1&quot; for --stars: a or ab.</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; für --chart: plain, paths, centre oder axes.</source>
        <translation>Invalid value &quot;%1&quot; for --chart: plain, paths, centre or axes.</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; für --year: ein Jahr von %2 bis %3, zum Beispiel 1862.1.</source>
        <translation>Invalid value &quot;%1&quot; for --year: a year from %2 to %3, for example 1862.1.</translation>
    </message>
    <message>
        <source>--stars gilt nur für --mode coupled, nicht für --mode %1.</source>
        <translation>--stars applies only to --mode coupled, not to --mode %1.</translation>
    </message>
    <message>
        <source>--chart centre gilt nur für --mode coupled mit --stars ab.</source>
        <translation>--chart centre applies only to --mode coupled with --stars ab.</translation>
    </message>
    <message>
        <source>--chart axes gilt nur für --mode ellipse.</source>
        <translation>--chart axes applies only to --mode ellipse.</translation>
    </message>
    <message>
        <source>--chart %1 gilt nur für --mode coupled oder --mode ellipse.</source>
        <translation>--chart %1 applies only to --mode coupled or --mode ellipse.</translation>
    </message>
    <message>
        <source>Zeigt den Fensterinhalt um FAKTOR vergrößert (0.5 bis 4, zum Beispiel 1.5) oder mit „fit“ so groß, wie er in das Fenster passt. Im Fenster: Menü „Größe“.</source>
        <translation>Shows the window&apos;s contents enlarged by FACTOR (0.5 to 4, for example 1.5) or with “fit” as large as they fit into the window. In the window: menu “Size”.</translation>
    </message>
    <message>
        <source>Sprache des Fensters: de (Deutsch) oder en (Englisch). Ohne diese Angabe: Englisch, wenn die Arbeitsumgebung Englisch vor Deutsch wünscht, sonst Deutsch.</source>
        <translation>Language of the window: de (German) or en (English). If omitted: English when the desktop asks for English before German, otherwise German.</translation>
    </message>
    <message>
        <source>Schreibt die Tabelle der Bahnpositionen als CSV in DATEI („-“ für die Standardausgabe) und endet, ohne ein Fenster zu öffnen.</source>
        <translation>Writes the table of orbital positions as CSV to FILE (&quot;-&quot; for standard output) and exits without opening a window.</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; für --from: ein Jahr von %2 bis %3, zum Beispiel 1844.</source>
        <translation>Invalid value &quot;%1&quot; for --from: a year from %2 to %3, for example 1844.</translation>
    </message>
    <message>
        <source>Ungültiger Wert &quot;%1&quot; für --to: ein Jahr von %2 bis %3, zum Beispiel 1894.</source>
        <translation>Invalid value &quot;%1&quot; for --to: a year from %2 to %3, for example 1894.</translation>
    </message>
    <message>
        <source>--export-video braucht --from und --to.</source>
        <translation>--export-video needs --from and --to.</translation>
    </message>
    <message>
        <source>--from und --to gelten nur für --export-video.</source>
        <translation>--from and --to apply only to --export-video.</translation>
    </message>
    <message>
        <source>--from muss vor --to liegen oder gleich sein.</source>
        <translation>--from must come before --to or equal it.</translation>
    </message>
    <message>
        <source>--zoom fit braucht ein Fenster: für --export-png und --export-video einen Faktor von %1 bis %2.</source>
        <translation>--zoom fit needs a window: for --export-png and --export-video, a factor from %1 to %2.</translation>
    </message>
    <message>
        <source>Speichert das Bild der Ansicht für --mode, --stars, --chart, --year und --zoom (hier: Bildpunkte je Punkt der Ansicht) als PNG in DATEI, wie „Bild speichern …“, und endet, ohne ein Fenster zu öffnen.</source>
        <translation>Saves the picture of the view for --mode, --stars, --chart, --year and --zoom (here: picture pixels per pixel of the view) as PNG to FILE, as &quot;Save picture…&quot; does, and ends without opening a window.</translation>
    </message>
    <message>
        <source>Schreibt die Animation von --from bis --to als Video (H.264, MP4, 30 Bilder je Sekunde, ein Bild je Zehntel Jahr) in DATEI, mit --mode, --stars, --chart und --zoom wie bei --export-png, und endet, ohne ein Fenster zu öffnen.</source>
        <translation>Writes the animation from --from to --to as a video (H.264, MP4, 30 frames per second, one frame per tenth of a year) to FILE, with --mode, --stars, --chart and --zoom as for --export-png, and ends without opening a window.</translation>
    </message>
    <message>
        <source>Erstes Jahr des Videos von --export-video.</source>
        <translation>First year of the video of --export-video.</translation>
    </message>
    <message>
        <source>Letztes Jahr des Videos von --export-video; es liegt im selben Zeitfenster wie das erste.</source>
        <translation>Last year of the video of --export-video; it lies in the same time window as the first.</translation>
    </message>
    <message>
        <source>Die Seite kann nicht nach &quot;%1&quot; geschrieben werden: %2</source>
        <translation>The page cannot be written to &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nur eine der Angaben --export-csv, --export-png, --export-video und --export-pdf auf einmal.</source>
        <translation>Only one of --export-csv, --export-png, --export-video and --export-pdf at a time.</translation>
    </message>
    <message>
        <source>Schreibt die Seite, die „Drucken …“ drucken würde, als PDF in DATEI und endet, ohne ein Fenster zu öffnen; die Szene wählen --mode, --stars, --chart, --year und --labels.</source>
        <translation>Writes the page that “Print…” would print as PDF to FILE and ends without opening a window; --mode, --stars, --chart, --year and --labels choose the scene.</translation>
    </message>
    <message>
        <source>Beschriftet die Bilder: Legende, Jahr und, in den Ellipsen ohne Koordinatensystem, ein Maßstab. Im Fenster: Menü „Beschriftung“.</source>
        <translation>Labels the pictures: legend, year and, in the ellipses without the coordinate system, a scale bar. In the window: menu “Labels”.</translation>
    </message>
    <message>
        <source>--export-csv öffnet kein Fenster: --mode, --stars, --chart, --year, --skip-info und --labels gelten dort nicht.</source>
        <translation>--export-csv opens no window: --mode, --stars, --chart, --year, --skip-info and --labels do not apply there.</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Bild %1 von %2</source>
        <translation>Frame %1 of %2</translation>
    </message>
    <message>
        <source>Das Bild kann nicht nach &quot;%1&quot; geschrieben werden: %2</source>
        <translation>Cannot write the picture to &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--from und --to liegen in verschiedenen Zeitfenstern (1744 bis 1894 und 1894 bis 2044): ein Video zeigt eines davon.</source>
        <translation>--from and --to lie in different time windows (1744 to 1894 and 1894 to 2044): a video shows one of them.</translation>
    </message>
    <message>
        <source>Das Video kann nicht nach &quot;%1&quot; geschrieben werden: %2</source>
        <translation>Cannot write the video to &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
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
        <source>Speichern fehlgeschlagen</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht gespeichert werden:
%2</source>
        <translation>“%1” could not be saved:
%2</translation>
    </message>
    <message>
        <source>CSV (Komma, Punkt) (*.csv)</source>
        <translation>CSV (comma, point) (*.csv)</translation>
    </message>
    <message>
        <source>CSV (Semikolon, Dezimalkomma) (*.csv)</source>
        <translation>CSV (semicolon, decimal comma) (*.csv)</translation>
    </message>
</context>
<context>
    <name>FrameLabels</name>
    <message>
        <source>Schwerpunkt</source>
        <translation>Centre of mass</translation>
    </message>
    <message>
        <source>Sirius A + B (Schwerpunkt)</source>
        <translation>Sirius A + B (centre of mass)</translation>
    </message>
    <message>
        <source>Sirius A</source>
        <translation>Sirius A</translation>
    </message>
    <message>
        <source>Sirius B</source>
        <translation>Sirius B</translation>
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
    <name>LessonEvents</name>
    <message>
        <source>kleinster scheinbarer Abstand (%1″)</source>
        <translation>smallest apparent separation (%1″)</translation>
    </message>
    <message>
        <source>größter scheinbarer Abstand (%1″)</source>
        <translation>largest apparent separation (%1″)</translation>
    </message>
    <message>
        <source>Periastron</source>
        <translation>Periastron</translation>
    </message>
    <message>
        <source>Apastron</source>
        <translation>Apastron</translation>
    </message>
    <message>
        <source>1844: Bessel sagt den Begleiter voraus</source>
        <translation>1844: Bessel predicts the companion</translation>
    </message>
    <message>
        <source>1862: Clark entdeckt Sirius B</source>
        <translation>1862: Clark discovers Sirius B</translation>
    </message>
    <message>
        <source>Heute (%1)</source>
        <translation>Today (%1)</translation>
    </message>
</context>
<context>
    <name>ScenePage</name>
    <message>
        <source>Lineare Eigenbewegung</source>
        <translation>Linear proper motion</translation>
    </message>
    <message>
        <source>Gekoppelte Bewegung, Sirius A</source>
        <translation>Combined motion, Sirius A</translation>
    </message>
    <message>
        <source>Gekoppelte Bewegung, Sirius A und B</source>
        <translation>Combined motion, Sirius A and B</translation>
    </message>
    <message>
        <source>Ellipsen ohne Eigenbewegung</source>
        <translation>Ellipses without proper motion</translation>
    </message>
    <message>
        <source>1 cm ≙ %1 Bogensekunden</source>
        <translation>1 cm ≙ %1 arcseconds</translation>
    </message>
    <message>
        <source>Die Seite kann nicht gedruckt werden.</source>
        <translation>The page cannot be printed.</translation>
    </message>
    <message>
        <source>Bewegung des Sirius-Systems</source>
        <translation>Motion of the Sirius System</translation>
    </message>
    <message>
        <source>Jahr %1</source>
        <translation>Year %1</translation>
    </message>
    <message>
        <source>Abstand scheinbar %1″, wirklich %2″</source>
        <translation>Apparent separation %1″, true separation %2″</translation>
    </message>
    <message>
        <source>Positionswinkel von Sirius B, von Sirius A aus: %1°</source>
        <translation>Position angle of Sirius B seen from Sirius A: %1°</translation>
    </message>
    <message>
        <source>Daten: Bond et al. (2017)</source>
        <translation>Data: Bond et al. (2017)</translation>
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
    <name>TimePlot</name>
    <message>
        <source>Abstand [″]</source>
        <translation>Separation [″]</translation>
    </message>
    <message>
        <source>Winkel [°]</source>
        <translation>Angle [°]</translation>
    </message>
    <message>
        <source>Versatz [″]</source>
        <translation>Offset [″]</translation>
    </message>
    <message>
        <source>Abstand [AE]</source>
        <translation>Separation [AU]</translation>
    </message>
    <message>
        <source>Abstand der beiden Sterne</source>
        <translation>Separation of the two stars</translation>
    </message>
    <message>
        <source>Positionswinkel von Sirius B, von Sirius A aus gesehen (von Norden über Osten)</source>
        <translation>Position angle of Sirius B seen from Sirius A (from north through east)</translation>
    </message>
    <message>
        <source>Versatz von Sirius A gegen die gerade Bahn des Schwerpunkts (+ westlich, − östlich)</source>
        <translation>Offset of Sirius A from the straight path of the centre of mass (+ west, − east)</translation>
    </message>
    <message>
        <source>wirklich (im Weltraum)</source>
        <translation>true (in space)</translation>
    </message>
    <message>
        <source>scheinbar (am Himmel)</source>
        <translation>apparent (in the sky)</translation>
    </message>
    <message>
        <source>Periastron</source>
        <translation>Periastron</translation>
    </message>
    <message>
        <source>Apastron</source>
        <translation>Apastron</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Der Ordner „%1“ existiert nicht.</source>
        <translation>The folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Keine Berechtigung, im Ordner „%1“ zu schreiben.</source>
        <translation>No permission to write in the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ liegt auf einem schreibgeschützten Datenträger.</source>
        <translation>The folder &quot;%1&quot; is on a read-only disk.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz.</source>
        <translation>There is not enough space on the disk.</translation>
    </message>
    <message>
        <source>Die Datei wird zu groß für den Datenträger.</source>
        <translation>The file is getting too large for the disk.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben: %1</source>
        <translation>Write error: %1</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation>&quot;%1&quot; is a folder.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation>&quot;%1&quot; is not a regular file.</translation>
    </message>
    <message>
        <source>Die vorhandene Datei „%1“ ist schreibgeschützt.</source>
        <translation>The existing file &quot;%1&quot; is write-protected.</translation>
    </message>
    <message>
        <source>Es ist keine Datei geöffnet.</source>
        <translation>No file is open.</translation>
    </message>
    <message>
        <source>Die Bilder lassen sich nicht für das Video umwandeln.</source>
        <translation>The frames cannot be converted for the video.</translation>
    </message>
    <message>
        <source>Ein Bild hat %1 × %2 Pixel, das Video aber %3 × %4.</source>
        <translation>A frame has %1 × %2 pixels, but the video %3 × %4.</translation>
    </message>
    <message>
        <source>Es ist kein Video geöffnet.</source>
        <translation>No video is open.</translation>
    </message>
    <message>
        <source>Ein Video von %1 × %2 Pixeln ist nicht möglich.</source>
        <translation>A video of %1 × %2 pixels is not possible.</translation>
    </message>
    <message>
        <source>Der H.264-Encoder „libx264“ fehlt in den FFmpeg-Bibliotheken dieses Systems.</source>
        <translation>The H.264 encoder &quot;libx264&quot; is missing from this system&apos;s FFmpeg libraries.</translation>
    </message>
    <message>
        <source>Der H.264-Encoder lässt sich nicht starten: %1</source>
        <translation>The H.264 encoder cannot be started: %1</translation>
    </message>
    <message>
        <source>Das Format MP4 fehlt in den FFmpeg-Bibliotheken dieses Systems.</source>
        <translation>The MP4 format is missing from this system&apos;s FFmpeg libraries.</translation>
    </message>
    <message>
        <source>Das Video enthält kein Bild.</source>
        <translation>The video contains no frame.</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben des Videos: %1</source>
        <translation>Error writing the video: %1</translation>
    </message>
    <message>
        <source>Fehler beim Kodieren des Videos: %1</source>
        <translation>Error encoding the video: %1</translation>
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
    <name>sirius::EventJumpMenu</name>
    <message>
        <source>S&amp;pringe zu</source>
        <translation>&amp;Jump to</translation>
    </message>
</context>
<context>
    <name>sirius::GoToYearDialog</name>
    <message>
        <source>Gehe zu Jahr</source>
        <translation>Go to year</translation>
    </message>
    <message>
        <source>Bitte eine Jahreszahl eingeben, zum Beispiel %1.</source>
        <translation>Please enter a year, for example %1.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Jahreszahl. Beispiel: %2</source>
        <translation>“%1” is not a year. Example: %2</translation>
    </message>
    <message>
        <source>%1 liegt außerhalb der Tabelle: Jahre von %2 bis %3.</source>
        <translation>%1 lies outside the table: years from %2 to %3.</translation>
    </message>
    <message>
        <source>&amp;Jahr von %1 bis %2:</source>
        <translation>&amp;Year from %1 to %2:</translation>
    </message>
</context>
<context>
    <name>sirius::GraphMenu</name>
    <message>
        <source>sirius-verlauf-%1.png</source>
        <comment>proposed file name of the graph: the cursor&apos;s year</comment>
        <translation>sirius-over-time-%1.png</translation>
    </message>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>Bild &amp;speichern …</source>
        <translation>&amp;Save picture…</translation>
    </message>
    <message>
        <source>Daten &amp;exportieren …</source>
        <translation>&amp;Export data…</translation>
    </message>
</context>
<context>
    <name>sirius::GraphView</name>
    <message>
        <source>Verlauf über die Zeit</source>
        <translation>Graph over time</translation>
    </message>
    <message>
        <source>Jahre %1 bis %2: Abstand der beiden Sterne, scheinbar und wirklich, in Bogensekunden; Positionswinkel von Sirius B in Grad; Versatz von Sirius A vom Weg des Schwerpunkts in Bogensekunden.</source>
        <translation>Years %1 to %2: separation of the two stars, apparent and true, in arcseconds; position angle of Sirius B in degrees; offset of Sirius A from the straight path of the centre of mass in arcseconds.</translation>
    </message>
</context>
<context>
    <name>sirius::GraphWindow</name>
    <message>
        <source>Ein Klick oder Ziehen in den Kurven stellt die Zeit ein; die Tasten der Zeitleiste wirken auch hier.</source>
        <translation>A click or drag in the plots sets the time; the keys of the time bar work here too.</translation>
    </message>
    <message>
        <source>Jahr %1 · Abstand scheinbar %2″ (%3 AE), wirklich %4″ (%5 AE) · Positionswinkel %6° · Versatz von Sirius A %7″</source>
        <translation>Year %1 · separation apparent %2″ (%3 AU), true %4″ (%5 AU) · position angle %6° · offset of Sirius A %7″</translation>
    </message>
    <message>
        <source>Verlauf – Bewegung des Sirius-Systems</source>
        <translation>Over time – Motion of the Sirius System</translation>
    </message>
</context>
<context>
    <name>sirius::LanguageMenu</name>
    <message>
        <source>Spr&amp;ache</source>
        <translation>&amp;Language</translation>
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
    <name>sirius::MeasuringRuler</name>
    <message>
        <source>Messlineal</source>
        <translation>Measuring ruler</translation>
    </message>
    <message>
        <source>%1″ (%2 AE)
Positionswinkel %3°</source>
        <translation>%1″ (%2 AU)
position angle %3°</translation>
    </message>
</context>
<context>
    <name>sirius::SkyViewMenu</name>
    <message>
        <source>sirius-%1-%2.png</source>
        <comment>proposed picture file name: mode word, year</comment>
        <translation>sirius-%1-%2.png</translation>
    </message>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>Bild &amp;speichern …</source>
        <translation>&amp;Save picture…</translation>
    </message>
    <message>
        <source>Daten &amp;exportieren …</source>
        <translation>&amp;Export data…</translation>
    </message>
    <message>
        <source>&amp;Verlauf …</source>
        <translation>&amp;Over time…</translation>
    </message>
    <message>
        <source>sirius-%1-%2-%3.mp4</source>
        <comment>proposed video file name: mode word, first and last year</comment>
        <translation>sirius-%1-%2-%3.mp4</translation>
    </message>
    <message>
        <source>V&amp;ideo exportieren …</source>
        <translation>Export &amp;video…</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Beschriftung</source>
        <translation>La&amp;bels</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Drucken fehlgeschlagen</source>
        <translation>Printing failed</translation>
    </message>
</context>
<context>
    <name>sirius::VideoExportDialog</name>
    <message>
        <source>%1 × %2 Pixel</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>Video exportieren</source>
        <translation>Export video</translation>
    </message>
    <message>
        <source>wie die &amp;Ansicht: %1</source>
        <translation>as the &amp;view: %1</translation>
    </message>
    <message>
        <source>&amp;1080 Pixel hoch: %1</source>
        <translation>&amp;1080 pixels high: %1</translation>
    </message>
    <message>
        <source>&amp;Exportieren</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Datei:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>&amp;Erstes Jahr:</source>
        <translation>F&amp;irst year:</translation>
    </message>
    <message>
        <source>&amp;Letztes Jahr:</source>
        <translation>&amp;Last year:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>MP4-Videos (*.mp4)</source>
        <translation>MP4 videos (*.mp4)</translation>
    </message>
    <message>
        <source>D&amp;urchsuchen …</source>
        <translation>&amp;Browse…</translation>
    </message>
</context>
<context>
    <name>sirius::VideoExporter</name>
    <message>
        <source>Video exportieren</source>
        <translation>Export video</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>„%1“ wird vorbereitet …</source>
        <translation>Preparing &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Zeile %1: Bild %2 von %3, noch etwa %4</source>
        <translation>Row %1: frame %2 of %3, about %4 left</translation>
    </message>
</context>
<context>
    <name>sirius::YearNavigation</name>
    <message>
        <source>&amp;Gehe zu Jahr …</source>
        <translation>&amp;Go to year…</translation>
    </message>
</context>
<context>
    <name>sirius::ZoomMenu</name>
    <message>
        <source>G&amp;röße</source>
        <translation>S&amp;ize</translation>
    </message>
    <message>
        <source>&amp;Größer</source>
        <translation>&amp;Larger</translation>
    </message>
    <message>
        <source>&amp;Kleiner</source>
        <translation>&amp;Smaller</translation>
    </message>
    <message>
        <source>&amp;Originalgröße 100 %</source>
        <translation>&amp;Original size 100 %</translation>
    </message>
    <message>
        <source>An &amp;Fenster anpassen</source>
        <translation>&amp;Fit to window</translation>
    </message>
</context>
</TS>
