<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>ImportBarvy</name>
    <message>
        <source>Ve schránce</source>
        <translation>The clipboard</translation>
    </message>
    <message>
        <source>Ve vstupním parametru</source>
        <translation>The command-line argument</translation>
    </message>
    <message>
        <source>%1 je text formátu pro HEX vyjádření odstínu barvy, ale má nevyhovující počet znaků (musí být v šestnáctkovém RGB zápisu např. #ff00ff nebo v jeho zkrácené podobě např. #f0f pro odstín Fuchsia).</source>
        <translation>%1 holds a color in HEX notation, but with the wrong number of characters (it must be a hexadecimal RGB value such as #ff00ff, or its short form such as #f0f for Fuchsia).</translation>
    </message>
    <message>
        <source>Neočekávaná chyba při pokusu zpracovat textový obsah schránky.</source>
        <translation>Unexpected error while processing the text in the clipboard.</translation>
    </message>
    <message>
        <source>Neočekávaná chyba při pokusu zpracovat textovou hodnotu barvy vloženou do vstupního parametru.</source>
        <translation>Unexpected error while processing the color given as the command-line argument.</translation>
    </message>
    <message>
        <source>%1 je text pro vyjádření odstínu barvy ve formátu funkce RGB, ale má nevyhovující strukturu, nebo některý parametr funkce je mimo povolený rozsah (0 - 255).</source>
        <translation>%1 holds a color in the form of the RGB function, but its structure is wrong or one of its values is outside the allowed range (0 - 255).</translation>
    </message>
    <message>
        <source>%1 je text formátu pro RGB vyjádření odstínu barvy, ale po konverzi má hodnotu mimo povolený rozsah 0 až 16777215.</source>
        <translation>%1 holds a color as a number, but its value is outside the allowed range 0 to 16777215.</translation>
    </message>
    <message>
        <source>%1 je text formátu pro RGB vyjádření odstínu barvy, ale obsahuje i jiné znaky než čísla.</source>
        <translation>%1 holds a color as a number, but it also contains characters other than digits.</translation>
    </message>
    <message>
        <source>%1 je text pro vyjádření odstínu barvy ve formátu funkce HSL, ale má nevyhovující strukturu, nebo některý parametr funkce je mimo povolený rozsah (odstín 0 - 360, sytost a světlost 0 - 100 %).</source>
        <translation>%1 holds a color in the form of the HSL function, but its structure is wrong or one of its values is outside the allowed range (hue 0 - 360, saturation and lightness 0 - 100 %).</translation>
    </message>
    <message>
        <source>%1 je text pro vyjádření odstínu barvy ve formátu funkce HSV, ale má nevyhovující strukturu, nebo některý parametr funkce je mimo povolený rozsah (odstín 0 - 360, sytost a jas 0 - 100 %).</source>
        <translation>%1 holds a color in the form of the HSV function, but its structure is wrong or one of its values is outside the allowed range (hue 0 - 360, saturation and value 0 - 100 %).</translation>
    </message>
    <message>
        <source>%1 je text pro vyjádření odstínu barvy jako trojice desetinných čísel, ale některé číslo je mimo povolený rozsah (0 - 1).</source>
        <translation>%1 holds a color as three decimal numbers, but one of them is outside the allowed range (0 - 1).</translation>
    </message>
    <message>
        <source>%1 je text pro vyjádření odstínu barvy ve formátu funkce CSS (hwb, lab, lch, oklab, oklch nebo color), ale má nevyhovující strukturu, neznámý barevný prostor nebo hodnotu, kterou CSS nepřijme.</source>
        <translation>%1 holds a color in the form of a CSS function (hwb, lab, lch, oklab, oklch or color), but its structure is wrong, its color space is unknown or one of its values is not one CSS accepts.</translation>
    </message>
    <message>
        <source>V poli</source>
        <translation>The field</translation>
    </message>
    <message>
        <source>%1 je text formátu pro HEX vyjádření odstínu barvy, ale obsahuje i jiné znaky než šestnáctkové číslice 0 - 9 a A - F.</source>
        <translation>%1 holds a color in HEX form, but it also contains characters other than the hexadecimal digits 0 - 9 and A - F.</translation>
    </message>
</context>
<context>
    <name>IniSoubor</name>
    <message>
        <source>na místě souboru je složka</source>
        <translation>a folder stands where the file should be</translation>
    </message>
    <message>
        <source>na místě souboru je zařízení nebo jiný zvláštní soubor</source>
        <translation>a device or another special file stands where the file should be</translation>
    </message>
    <message>
        <source>stávající soubor nelze přečíst, a proto se nepřepisuje (%1)</source>
        <translation>the existing file cannot be read, so it is not overwritten (%1)</translation>
    </message>
    <message>
        <source>soubor je chráněn proti zápisu</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>do složky nelze zapisovat</source>
        <translation>the folder cannot be written to</translation>
    </message>
    <message>
        <source>soubor nelze vytvořit ani otevřít pro zápis</source>
        <translation>the file can be neither created nor opened for writing</translation>
    </message>
    <message>
        <source>zápis na disk selhal</source>
        <translation>writing to the disk failed</translation>
    </message>
    <message>
        <source>chybí oprávnění k zápisu</source>
        <translation>permission to write is missing</translation>
    </message>
    <message>
        <source>na disku není dost místa</source>
        <translation>there is not enough space on the disk</translation>
    </message>
    <message>
        <source>nový obsah se nepodařilo dát na místo původního souboru</source>
        <translation>the new content could not replace the original file</translation>
    </message>
    <message>
        <source>zápis se nezdařil</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>Nastavení se nepodařilo uložit do souboru „%1“: %2.</source>
        <translation>The settings could not be saved to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>soubor nastavení nesmí být větší než 16 MiB, a proto se nepřepisuje</source>
        <translation>a settings file must not be larger than 16 MiB, so it is not overwritten</translation>
    </message>
    <message>
        <source>soubor v kódování UTF-16 obsahuje neplatné znaky, a proto se nepřepisuje</source>
        <translation>the file in UTF-16 contains invalid characters, so it is not overwritten</translation>
    </message>
</context>
<context>
    <name>KonstantyBarev</name>
    <message>
        <source>Černá</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Tmavě červená</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>Tmavě zelená</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>Tmavě žlutá</source>
        <translation>Dark yellow</translation>
    </message>
    <message>
        <source>Tmavě modrá</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>Tmavě fialová</source>
        <translation>Dark purple</translation>
    </message>
    <message>
        <source>Tmavě tyrkysová</source>
        <translation>Dark turquoise</translation>
    </message>
    <message>
        <source>Šedá</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Stříbrná</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Červená</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Zelená</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Žlutá</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Modrá</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Fialová</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Tyrkysová</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Bílá</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Bankovní zeleň</source>
        <translation>Money green</translation>
    </message>
    <message>
        <source>Nebeská modř</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>Krémová</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>Střední šedá</source>
        <translation>Medium gray</translation>
    </message>
    <message>
        <source>Systémová barva</source>
        <translation>System color</translation>
    </message>
</context>
<context>
    <name>Obrazek</name>
    <message>
        <source>Obrázek „%1“ má rozměry %2 × %3 bodů a je příliš velký. Program otevře obrázek nejvýše %4 × %4 bodů, celkem nejvýše %5 milionů bodů.</source>
        <translation>The picture “%1” measures %2 × %3 pixels and is too large. The program opens pictures of at most %4 × %4 pixels, %5 million pixels in all.</translation>
    </message>
    <message>
        <source>Obrázek „%1“ je poškozený nebo neúplný.</source>
        <translation>The picture “%1” is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Soubor „%1“ není obrázek v žádném formátu, který program umí otevřít.</source>
        <translation>The file “%1” is not a picture in any format the program can open.</translation>
    </message>
    <message>
        <source>Obrázek „%1“ nebyl nalezen.</source>
        <translation>The picture “%1” was not found.</translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze otevřít pro čtení.</source>
        <translation>The picture “%1” cannot be opened for reading.</translation>
    </message>
    <message>
        <source>Soubor „%1“ není obrázek ve formátu BMP.</source>
        <translation>The file “%1” is not a BMP picture.</translation>
    </message>
</context>
<context>
    <name>Paleta</name>
    <message>
        <source>text není v kódování UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>na prvním řádku chybí „GIMP Palette“</source>
        <translation>the first line lacks “GIMP Palette”</translation>
    </message>
    <message>
        <source>řádek %1: neznámé kanály „%2“</source>
        <translation>line %1: unknown channels “%2”</translation>
    </message>
    <message>
        <source>řádek %1: „%2“ není barva (čekají se %3 čísla 0–255 a název)</source>
        <translation>line %1: “%2” is no color (%3 numbers 0–255 and a name are expected)</translation>
    </message>
    <message>
        <source>víc než %1 barev</source>
        <translation>more than %1 colors</translation>
    </message>
</context>
<context>
    <name>PaletaGimp</name>
    <message>
        <source>Paletu se nepodařilo uložit do souboru „%1“: %2.</source>
        <translation>The palette could not be saved to the file “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>Prevody</name>
    <message>
        <source>&apos;%1&apos; není platné celé číslo.</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; není platné šestnáctkové číslo.</source>
        <translation>&apos;%1&apos; is not a valid hexadecimal number.</translation>
    </message>
</context>
<context>
    <name>PrikazovyRadek</name>
    <message>
        <source>%1 potřebuje %2</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>nadbytečný argument „%1“</source>
        <translation>extra argument “%1”</translation>
    </message>
    <message>
        <source>prázdný text není barva</source>
        <translation>an empty text is not a color</translation>
    </message>
    <message>
        <source>neznámý formát „%1“; formáty: %2</source>
        <translation>unknown format “%1”; formats: %2</translation>
    </message>
    <message>
        <source>AA, běžný text (4.5:1)</source>
        <translation>AA, normal text (4.5:1)</translation>
    </message>
    <message>
        <source>AA, velký text (3:1)</source>
        <translation>AA, large text (3:1)</translation>
    </message>
    <message>
        <source>AAA, běžný text (7:1)</source>
        <translation>AAA, normal text (7:1)</translation>
    </message>
    <message>
        <source>AAA, velký text (4.5:1)</source>
        <translation>AAA, large text (4.5:1)</translation>
    </message>
    <message>
        <source>vyhovuje</source>
        <translation>passes</translation>
    </message>
    <message>
        <source>nevyhovuje</source>
        <translation>fails</translation>
    </message>
    <message>
        <source>FORMÁT a BARVU</source>
        <translation>FORMAT and COLOR</translation>
    </message>
    <message>
        <source>dvě barvy</source>
        <translation>two colors</translation>
    </message>
    <message>
        <source>neznámý přepínač „%1“ (přepínače vypíše pigmo --help)</source>
        <translation>unknown option “%1” (pigmo --help lists the options)</translation>
    </message>
    <message>
        <source>nečekaný argument „%1“</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>--lower platí jen před --to</source>
        <translation>--lower applies only before --to</translation>
    </message>
    <message>
        <source>standardní výstup nelze zapsat: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>standardní výstup nelze zapsat</source>
        <translation>cannot write to standard output</translation>
    </message>
    <message>
        <source>neznámý formát palety „%1“; přípony: %2</source>
        <translation>unknown palette format “%1”; extensions: %2</translation>
    </message>
    <message>
        <source>počet barev „%1“ není číslo od %2 do %3</source>
        <translation>the number of colors “%1” is not a number from %2 to %3</translation>
    </message>
    <message>
        <source>neznámá simulace „%1“; typy: protan, deutan, tritan, achroma, případně se závažností 0–1 za dvojtečkou (deutan:0.6)</source>
        <translation>unknown simulation “%1”; types: protan, deutan, tritan, achroma, optionally with a severity 0–1 after a colon (deutan:0.6)</translation>
    </message>
    <message>
        <source>FORMÁT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>VSTUP a VÝSTUP</source>
        <translation>IN and OUT</translation>
    </message>
    <message>
        <source>OBRÁZEK</source>
        <translation>PICTURE</translation>
    </message>
    <message>
        <source>TYP a BARVU</source>
        <translation>TYPE and COLOR</translation>
    </message>
    <message>
        <source>Použití:
  pigmo [BARVA]                      otevře okno, případně s BARVOU
  pigmo --pick [BARVA]               otevře okno a hned vybírá barvu z obrazovky
  pigmo [--lower] --to FORMÁT BARVA  vypíše BARVU ve FORMÁTU
  pigmo --contrast BARVA BARVA       vypíše kontrastní poměr dvou barev
  pigmo --pick [--lower] --to FORMÁT vybere barvu z obrazovky bez hlavního
                                     okna a vypíše ji ve FORMÁTU
  pigmo --palette-convert VSTUP VÝSTUP  převede soubor palety do jiného formátu
  pigmo --palette-from OBRÁZEK [N]   vypíše N typických barev obrázku
  pigmo --simulate TYP[:MÍRA] BARVA  vypíše BARVU, jak ji vidí barvoslepý

Přepínače:
  --to FORMÁT BARVA   vypíše BARVU na jeden řádek ve FORMÁTU
  --lower             (před --to) zapíše všechna písmena malá
  --contrast A B      kontrastní poměr barev A a B podle WCAG 2 na prvním
                      řádku (např. 4.47:1, useknutý na dvě desetinná místa),
                      pod ním hodnocení úrovní AA a AAA
  --palette-convert VSTUP VÝSTUP
                      formáty podle přípon: gpl (GIMP), ase (Adobe Swatch
                      Exchange), aco (Photoshop), soc (LibreOffice), css,
                      json, txt; soubor nejvýš 8 MiB a 65535 barev
  --palette-from OBRÁZEK [N]
                      N (2 až 32, bez udání 8) nejtypičtějších barev obrázku
                      v OKLab, nejčastější první, jako HEX po řádcích
  --simulate TYP[:MÍRA] BARVA
                      TYP protan, deutan, tritan (Machado 2009, MÍRA 0 až 1,
                      bez udání 1) nebo achroma; výsledek jako HEX
  --pick              vybere barvu z obrazovky hned po startu; když už Pigmo
                      v sezení běží, vybírá jeho okno a příkaz hned skončí
  -h, --help          vypíše tuto nápovědu
  -v, --version       vypíše verzi programu

Formáty: dec, hex, rgb, list, hsl, hsv, float, name, oklch, oklab, lab, lch, hwb, p3
  (např. 33023, #FF8000, RGB(255, 128, 0), 255, 128, 0, HSL(30, 100%, 50%),
  HSV(30, 100%, 100%), 1.000, 0.502, 0.000, ~DarkOrange,
  OKLCH(73.189% 0.18580 52.98), OKLAB(73.189% 0.11186 0.14836),
  LAB(67.82 45.49 74.84), LCH(67.82 87.58 58.71), HWB(30.1 0.0% 0.0%),
  COLOR(DISPLAY-P3 0.9361 0.5290 0.1987))

FORMÁT se složenou závorkou je vlastní šablona: {název formátu} dá text
formátu, {r} {g} {b} kanály 0-255, {rx} {gx} {bx} dvě šestnáctkové číslice,
{rf} {gf} {bf} kanály 0-1 na tři desetinná místa, {{ a }} jsou závorky;
např. pigmo --to &apos;{r};{g};{b}&apos; &apos;#FF8000&apos; vypíše 255;128;0.

BARVA je text, jaký přijme i vložení ze schránky: #FF8000, #F80, 33023,
RGB(255, 128, 0), 255, 128, 0, rgb(255 128 0), hsl(30, 100%, 50%),
hsv(30deg 100% 100%), 1.0, 0.5, 0, název barvy HTML (tomato, ~DarkOrange),
#RRGGBBAA, #RGBA a každá barevná funkce CSS Color 4: rgb(100% 50% 0% / 50%),
rgba(), hsla(), hwb(), lab(), lch(), oklab(), oklch(40% 50% .5turn),
color(display-p3 1 0 0) a další prostory funkce color(). Průhlednost se
zahodí; barva mimo sRGB se do něj převede mapováním gamutu podle CSS.

Příkazy neotvírají okno, nepotřebují grafické prostředí a nečtou ani
nezapisují Pigmo.ini.

Návratový kód: 0 v pořádku, 1 nečitelná barva, paleta nebo obrázek (zpráva
na standardní chybový výstup), 2 chybný příkaz, neznámý formát nebo chybná
šablona, 3 výsledek nelze zapsat na standardní výstup (např. plný disk),
4 výběr z obrazovky zrušen, 5 výběr z obrazovky v tomto sezení nefunguje.
</source>
        <translation>Usage:
  pigmo [COLOR]                      opens the window, with COLOR if given
  pigmo --pick [COLOR]               opens the window and picks a color from the screen
  pigmo [--lower] --to FORMAT COLOR  prints COLOR in FORMAT
  pigmo --contrast COLOR COLOR       prints the contrast ratio of two colors
  pigmo --pick [--lower] --to FORMAT picks a color from the screen without the
                                     main window and prints it in FORMAT
  pigmo --palette-convert IN OUT     converts a palette file to another format
  pigmo --palette-from PICTURE [N]   prints N typical colors of a picture
  pigmo --simulate TYPE[:SEVERITY] COLOR  prints COLOR as a color-blind eye sees it

Options:
  --to FORMAT COLOR   prints COLOR on one line in FORMAT
  --lower             (before --to) writes every letter in lower case
  --contrast A B      the WCAG 2 contrast ratio of colors A and B on the first
                      line (e.g. 4.47:1, truncated to two decimals),
                      below it the verdicts for levels AA and AAA
  --palette-convert IN OUT
                      formats by the extensions: gpl (GIMP), ase (Adobe Swatch
                      Exchange), aco (Photoshop), soc (LibreOffice), css,
                      json, txt; a file of at most 8 MiB and 65535 colors
  --palette-from PICTURE [N]
                      the N (2 to 32, 8 if not given) most typical colors of
                      the picture in OKLab, most common first, as HEX lines
  --simulate TYPE[:SEVERITY] COLOR
                      TYPE protan, deutan, tritan (Machado 2009, SEVERITY 0
                      to 1, 1 if not given) or achroma; the result as HEX
  --pick              picks a color from the screen right after the start; when
                      Pigmo already runs in the session, its window picks and
                      the command ends at once
  -h, --help          prints this help
  -v, --version       prints the program&apos;s version

Formats: dec, hex, rgb, list, hsl, hsv, float, name, oklch, oklab, lab, lch, hwb, p3
  (e.g. 33023, #FF8000, RGB(255, 128, 0), 255, 128, 0, HSL(30, 100%, 50%),
  HSV(30, 100%, 100%), 1.000, 0.502, 0.000, ~DarkOrange,
  OKLCH(73.189% 0.18580 52.98), OKLAB(73.189% 0.11186 0.14836),
  LAB(67.82 45.49 74.84), LCH(67.82 87.58 58.71), HWB(30.1 0.0% 0.0%),
  COLOR(DISPLAY-P3 0.9361 0.5290 0.1987))

A FORMAT with a curly brace is a template of your own: {format name} gives
that format&apos;s text, {r} {g} {b} the channels 0-255, {rx} {gx} {bx} two hex
digits, {rf} {gf} {bf} the channels 0-1 with three decimals, {{ and }} are
braces; e.g. pigmo --to &apos;{r};{g};{b}&apos; &apos;#FF8000&apos; prints 255;128;0.

COLOR is any text that pasting from the clipboard accepts: #FF8000, #F80,
33023, RGB(255, 128, 0), 255, 128, 0, rgb(255 128 0), hsl(30, 100%, 50%),
hsv(30deg 100% 100%), 1.0, 0.5, 0, an HTML color name (tomato, ~DarkOrange),
#RRGGBBAA, #RGBA and every CSS Color 4 color function: rgb(100% 50% 0% / 50%),
rgba(), hsla(), hwb(), lab(), lch(), oklab(), oklch(40% 50% .5turn),
color(display-p3 1 0 0) and the other spaces of color(). Alpha is dropped;
a color outside sRGB is brought into it by the CSS gamut mapping.

The commands open no window, need no graphical session, and neither read
nor write Pigmo.ini.

Exit status: 0 success, 1 unreadable color, palette or picture (message on
standard error), 2 malformed command, unknown format or wrong template,
3 the result could not be written to standard output (e.g. a full disk),
4 the pick from the screen was cancelled, 5 picking from the screen does not
work in this session.
</translation>
    </message>
</context>
<context>
    <name>Sablona</name>
    <message>
        <source>Šablona je prázdná.</source>
        <translation>The template is empty.</translation>
    </message>
    <message>
        <source>V šabloně je samotná závorka „}“; jako znak se píše „}}“.</source>
        <translation>The template holds a lone “}”; write “}}” for the character.</translation>
    </message>
    <message>
        <source>V šabloně chybí zavírací závorka „}“ za „%1“; jako znak se píše „{{“.</source>
        <translation>The template lacks a closing “}” after “%1”; write “{{” for the character.</translation>
    </message>
    <message>
        <source>Neznámý zástupný symbol „{%1}“ v šabloně. Známé jsou: %2.</source>
        <translation>Unknown placeholder “{%1}” in the template. Known ones: %2.</translation>
    </message>
</context>
<context>
    <name>SouboryPalet</name>
    <message>
        <source>víc než %1 barev</source>
        <translation>more than %1 colors</translation>
    </message>
    <message>
        <source>chybí značka „ASEF“ souboru Adobe Swatch Exchange</source>
        <translation>the “ASEF” mark of an Adobe Swatch Exchange file is missing</translation>
    </message>
    <message>
        <source>hlavička je zkrácená</source>
        <translation>the header is cut short</translation>
    </message>
    <message>
        <source>neznámá verze %1</source>
        <translation>unknown version %1</translation>
    </message>
    <message>
        <source>hlavička udává %1 bloků, ale soubor je na ně krátký</source>
        <translation>the header gives %1 blocks, but the file is too short for them</translation>
    </message>
    <message>
        <source>blok %1 přesahuje konec souboru</source>
        <translation>block %1 runs past the end of the file</translation>
    </message>
    <message>
        <source>název v bloku %1 přesahuje blok</source>
        <translation>the name in block %1 runs past the block</translation>
    </message>
    <message>
        <source>barva %1 má neznámý barevný model „%2“</source>
        <translation>color %1 has an unknown color model “%2”</translation>
    </message>
    <message>
        <source>barva %1 má neplatnou složku</source>
        <translation>color %1 has an invalid component</translation>
    </message>
    <message>
        <source>barva %1 je zkrácená</source>
        <translation>color %1 is cut short</translation>
    </message>
    <message>
        <source>sekce verze %1 udává %2 barev, ale soubor je na ně krátký</source>
        <translation>the version %1 section gives %2 colors, but the file is too short for them</translation>
    </message>
    <message>
        <source>název barvy %1 přesahuje konec souboru</source>
        <translation>the name of color %1 runs past the end of the file</translation>
    </message>
    <message>
        <source>není to soubor vzorníku Photoshopu (verze 1 nebo 2)</source>
        <translation>it is not a Photoshop swatch file (version 1 or 2)</translation>
    </message>
    <message>
        <source>formát .aco pojme nejvýš 65535 barev</source>
        <translation>the .aco format holds at most 65535 colors</translation>
    </message>
    <message>
        <source>soubor obsahuje definici typu dokumentu (DTD)</source>
        <translation>the file contains a document type definition (DTD)</translation>
    </message>
    <message>
        <source>kořenový prvek není „color-table“</source>
        <translation>the root element is not “color-table”</translation>
    </message>
    <message>
        <source>řádek %1: „%2“ není barva #RRGGBB</source>
        <translation>line %1: “%2” is no #RRGGBB color</translation>
    </message>
    <message>
        <source>řádek %1: chyba XML: %2</source>
        <translation>line %1: XML error: %2</translation>
    </message>
    <message>
        <source>soubor je prázdný</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>text není v kódování UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>neobsahuje žádnou vlastnost „--název: barva;“</source>
        <translation>it contains no “--name: color;” property</translation>
    </message>
    <message>
        <source>chyba JSON na znaku %1: %2</source>
        <translation>JSON error at character %1: %2</translation>
    </message>
    <message>
        <source>nejde o pole barev [{&quot;name&quot;: …, &quot;hex&quot;: …}]</source>
        <translation>it is not an array of colors [{&quot;name&quot;: …, &quot;hex&quot;: …}]</translation>
    </message>
    <message>
        <source>položka %1 nemá v „hex“ barvu</source>
        <translation>item %1 has no color in “hex”</translation>
    </message>
    <message>
        <source>položka %1 má „name“, který není text</source>
        <translation>item %1 has a “name” that is not text</translation>
    </message>
    <message>
        <source>řádek %1: „%2“ není barva</source>
        <translation>line %1: “%2” is no color</translation>
    </message>
    <message>
        <source>neobsahuje žádnou barvu</source>
        <translation>it contains no color</translation>
    </message>
    <message>
        <source>soubor je větší než %1 MiB</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
    <message>
        <source>Paletu ze souboru „%1“ nelze načíst: %2.</source>
        <translation>The palette cannot be read from the file “%1”: %2.</translation>
    </message>
    <message>
        <source>neznámá přípona (umím %1)</source>
        <translation>unknown extension (known: %1)</translation>
    </message>
    <message>
        <source>Paletu se nepodařilo uložit do souboru „%1“: %2.</source>
        <translation>The palette could not be saved to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Načteno barev: %1.</source>
        <translation>Colors read: %1.</translation>
    </message>
    <message>
        <source>%1 barev CMYK je převedeno přibližně, bez barevného profilu.</source>
        <translation>%1 CMYK colors are converted approximately, without a color profile.</translation>
    </message>
    <message>
        <source>Vynecháno položek, které nejsou barvou: %1.</source>
        <translation>Items left out that are no color: %1.</translation>
    </message>
</context>
<context>
    <name>TCely</name>
    <message>
        <source>Cely</source>
        <translation>Cely</translation>
    </message>
</context>
<context>
    <name>THlavni</name>
    <message>
        <source>Pigmo</source>
        <translation>Pigmo</translation>
    </message>
    <message>
        <source>Výběr barvy</source>
        <translation>Color selection</translation>
    </message>
    <message>
        <source>DEC</source>
        <translation>DEC</translation>
    </message>
    <message>
        <source>Decimální</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Hexadecimální</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Červená</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Zelená</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Modrá</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Seznam konstant</source>
        <translation>List of constants</translation>
    </message>
    <message>
        <source>BarvaCesky</source>
        <translation>BarvaCesky</translation>
    </message>
    <message>
        <source>Color dialog</source>
        <translation>Color dialog</translation>
    </message>
    <message>
        <source>Vyvolá Color dialog</source>
        <translation>Opens the color dialog</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Paleta webových barev</source>
        <translation>Palette of web colors</translation>
    </message>
    <message>
        <source>Z obrázku</source>
        <translation>From image</translation>
    </message>
    <message>
        <source>Výběr barvy kapátkem z obrázku</source>
        <translation>Pick a color from a picture with the eyedropper</translation>
    </message>
    <message>
        <source>Inverze barvy</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Vytvoří inverzní odstín barvy</source>
        <translation>Makes the inverse color</translation>
    </message>
    <message>
        <source>Pigmo on-line</source>
        <translation>Pigmo on-line</translation>
    </message>
    <message>
        <source>Vložit</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Do programu vložit hodnotu barvy jako textový údaj ze schránky</source>
        <translation>Paste a color value from the clipboard as text</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Do schránky vložit nastavenou hodnotu barvy jako textový údaj</source>
        <translation>Copy the color value to the clipboard as text</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Vyvolá formulář pro nastavení programu</source>
        <translation>Opens the program settings</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Informace o programu</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ukončí program</source>
        <translation>Quits the program</translation>
    </message>
    <message>
        <source>Vložit hodnotu barvy jako textový údaj ze schránky</source>
        <translation>Paste a color value from the clipboard as text</translation>
    </message>
    <message>
        <source>Kopírovat hodnotu barvy jako textový údaj do schránky</source>
        <translation>Copy the color value to the clipboard as text</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Světlejší (%1), tmavší (%2)</source>
        <translation>Lighter (%1), darker (%2)</translation>
    </message>
    <message>
        <source>Šedá %1: další světlejší (%2), tmavší (%3)</source>
        <translation>Gray %1: next lighter (%2), darker (%3)</translation>
    </message>
    <message>
        <source>Barva přes celou obrazovku</source>
        <translation>Color on the whole screen</translation>
    </message>
    <message>
        <source>Otevře odkaz v prohlížeči</source>
        <translation>Opens the link in the browser</translation>
    </message>
    <message>
        <source>Neodpovídá konstantě</source>
        <translation>No matching constant</translation>
    </message>
    <message>
        <source>Systémová barva</source>
        <translation>System color</translation>
    </message>
    <message>
        <source>Schránka neobsahuje text.</source>
        <translation>The clipboard holds no text.</translation>
    </message>
    <message>
        <source>Nástroje »</source>
        <translation>Tools »</translation>
    </message>
    <message>
        <source>Vybrat barvu z obrazovky</source>
        <translation>Pick a color from the screen</translation>
    </message>
    <message>
        <source>Vybrat barvu z obrazovky (%1)</source>
        <translation>Pick a color from the screen (%1)</translation>
    </message>
    <message>
        <source>Nástroje</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Kontrast, historie a všechny formáty barvy</source>
        <translation>Contrast, history and every format of the color</translation>
    </message>
    <message>
        <source>Barva je vybrána. Do schránky ji Pigmo zkopíruje, až tuto zprávu zavřete: schránku mu kompozitor dovolí nastavit jen po vašem vstupu do jeho okna.</source>
        <translation>The color is picked. Pigmo copies it to the clipboard when you close this message: the compositor lets it set the clipboard only after your input in its window.</translation>
    </message>
    <message>
        <source>Barvu se nepodařilo zkopírovat do schránky. Zkopírujte ji tlačítkem Kopírovat.</source>
        <translation>The color could not be copied to the clipboard. Copy it with the Copy button.</translation>
    </message>
    <message>
        <source>Probíhá výběr barvy z obrazovky; opětovným stiskem začne znovu (%1)</source>
        <translation>Picking a color from the screen; press again to start over (%1)</translation>
    </message>
    <message>
        <source>Kapátko zatím neukázalo žádný obrázek.</source>
        <translation>The eyedropper has shown no picture yet.</translation>
    </message>
</context>
<context>
    <name>TKonfig</name>
    <message>
        <source>Nastavení prostředí</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Typ vyjádření barevného odstínu, ukládaný v textovém tvaru do schránky</source>
        <translation>Form of the color value copied to the clipboard as text</translation>
    </message>
    <message>
        <source>Formát DEC (decimální)</source>
        <translation>DEC format (decimal)</translation>
    </message>
    <message>
        <source>Formát HEX (hexadecimální)</source>
        <translation>HEX format (hexadecimal)</translation>
    </message>
    <message>
        <source>Funkce RGB včetně názvu funkce a závorek</source>
        <translation>RGB function with its name and brackets</translation>
    </message>
    <message>
        <source>Funkce RGB pouze hodnoty oddělené čárkou a mezerou</source>
        <translation>RGB function, only the values separated by comma and space</translation>
    </message>
    <message>
        <source>Velikost písmen textu ukládaného do schránky</source>
        <translation>Letter case of the text copied to the clipboard</translation>
    </message>
    <message>
        <source>Velká písmena</source>
        <translation>Upper case</translation>
    </message>
    <message>
        <source>Malá písmena</source>
        <translation>Lower case</translation>
    </message>
    <message>
        <source>Zapamatovat pozice (a případně i rozměry) formulářů</source>
        <translation>Remember the positions (and sizes) of the windows</translation>
    </message>
    <message>
        <source>Zapamatovat vybranou barvu</source>
        <translation>Remember the chosen color</translation>
    </message>
    <message>
        <source>Odkaz http</source>
        <translation>Web link</translation>
    </message>
    <message>
        <source>Jazyk:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Jazyk platí od příštího spuštění programu</source>
        <translation>The language applies from the next start of the program</translation>
    </message>
    <message>
        <source>podle systému</source>
        <translation>system default</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Po výběru z obrazovky zkopírovat barvu do schránky</source>
        <translation>Copy the color to the clipboard after picking it from the screen</translation>
    </message>
    <message>
        <source>Vlastní formát kopírování</source>
        <translation>Your own copy format</translation>
    </message>
    <message>
        <source>Kopírovat podle šablony místo zvoleného typu</source>
        <translation>Copy by the template instead of the chosen type</translation>
    </message>
    <message>
        <source>Zástupné symboly: %1; znaky { a } se píší {{ a }}.</source>
        <translation>Placeholders: %1; write {{ and }} for the characters { and }.</translation>
    </message>
    <message>
        <source>Na Waylandu vybírat z obrazovky nástrojem desktopu (bez lupy)</source>
        <translation>On Wayland, pick with the desktop&apos;s own tool (no magnifier)</translation>
    </message>
    <message>
        <source>Jinak se zobrazí zmrazený snímek obrazovky s lupou; nástroj desktopu může vracet barvy upravené správou barev</source>
        <translation>Otherwise a frozen screenshot with a magnifier is shown; the desktop&apos;s tool may return color-managed values</translation>
    </message>
</context>
<context>
    <name>TLupa</name>
    <message>
        <source>průměr %1×%1</source>
        <translation>average %1×%1</translation>
    </message>
</context>
<context>
    <name>TMaticeKontrastu</name>
    <message>
        <source>vyhovuje</source>
        <translation>passes</translation>
    </message>
    <message>
        <source>nevyhovuje</source>
        <translation>fails</translation>
    </message>
    <message>
        <source>%1 na %2: %3
Běžný text AA (4.5:1): %4
Velký text AA (3:1): %5
Prvky rozhraní (3:1): %6</source>
        <translation>%1 on %2: %3
Normal text AA (4.5:1): %4
Large text AA (3:1): %5
Interface components (3:1): %6</translation>
    </message>
</context>
<context>
    <name>TNastroje</name>
    <message>
        <source>Nástroje</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Formáty</source>
        <translation>Formats</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Vymazat historii</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Uložit jako paletu GIMP…</source>
        <translation>Save as GIMP palette…</translation>
    </message>
    <message>
        <source>Kontrast (WCAG 2)</source>
        <translation>Contrast (WCAG 2)</translation>
    </message>
    <message>
        <source>Druhá barva:</source>
        <translation>Second color:</translation>
    </message>
    <message>
        <source>Druhá barva v kterémkoli tvaru, který umí vložení ze schránky</source>
        <translation>The second color in any form that pasting reads</translation>
    </message>
    <message>
        <source>Bílá</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Druhá barva bílá</source>
        <translation>Second color white</translation>
    </message>
    <message>
        <source>Černá</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Druhá barva černá</source>
        <translation>Second color black</translation>
    </message>
    <message>
        <source>Prohodit</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Vybraná barva a druhá barva si vymění místa</source>
        <translation>The chosen color and the second color change places</translation>
    </message>
    <message>
        <source>Kontrastní poměr:</source>
        <translation>Contrast ratio:</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Běžný text:</source>
        <translation>Normal text:</translation>
    </message>
    <message>
        <source>AA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>Velký text:</source>
        <translation>Large text:</translation>
    </message>
    <message>
        <source>Prvky rozhraní:</source>
        <translation>Interface components:</translation>
    </message>
    <message>
        <source>Ukázka: Příliš žluťoučký kůň</source>
        <translation>Sample: The quick brown fox</translation>
    </message>
    <message>
        <source>Nejbližší odstín s kontrastem AA</source>
        <translation>Nearest shade with AA contrast</translation>
    </message>
    <message>
        <source>Změní světlost vybrané barvy tak, aby proti druhé barvě splnila AA pro běžný text</source>
        <translation>Changes the lightness of the chosen color so that it meets AA for normal text against the second color</translation>
    </message>
    <message>
        <source>%1: vyhovuje</source>
        <translation>%1: passes</translation>
    </message>
    <message>
        <source>%1: nevyhovuje</source>
        <translation>%1: fails</translation>
    </message>
    <message>
        <source>Zkopírovat řádek %1 do schránky</source>
        <translation>Copy line %1 to the clipboard</translation>
    </message>
    <message>
        <source>Uložit historii jako paletu GIMP</source>
        <translation>Save the history as a GIMP palette</translation>
    </message>
    <message>
        <source>Palety GIMP (*.gpl)</source>
        <translation>GIMP palettes (*.gpl)</translation>
    </message>
    <message>
        <source>Pigmo – historie</source>
        <translation>Pigmo – history</translation>
    </message>
    <message>
        <source>Šablona</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Zkopírovat barvu podle vlastní šablony z nastavení</source>
        <translation>Copy the color by your own template from the settings</translation>
    </message>
    <message>
        <source>Palety…</source>
        <translation>Palettes…</translation>
    </message>
    <message>
        <source>Okno palet: pojmenované barvy, soubory jiných programů, barvocit a kontrast</source>
        <translation>Palettes window: named colors, files of other programs, color vision and contrast</translation>
    </message>
    <message>
        <source>Barva v kterémkoli zápisu: #FF8000, ff8000, rgb(255 128 0), hsl(30, 100%, 50%), název…</source>
        <translation>A color in any notation: #FF8000, ff8000, rgb(255 128 0), hsl(30, 100%, 50%), a name…</translation>
    </message>
    <message>
        <source>Odstín, sytost, světlost</source>
        <translation>Hue, saturation, lightness</translation>
    </message>
    <message>
        <source>Zkopírováno: %1</source>
        <translation>Copied: %1</translation>
    </message>
    <message>
        <source>Barva:</source>
        <translation>Color:</translation>
    </message>
</context>
<context>
    <name>TOProgramu</name>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Verze programu:</source>
        <translation>Program version:</translation>
    </message>
    <message>
        <source>Verze tiskového modulu:</source>
        <translation>Print module version:</translation>
    </message>
    <message>
        <source>Licence produktu:</source>
        <translation>Product licence:</translation>
    </message>
    <message>
        <source>Autor programu:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>HotLine:</source>
        <translation>Hotline:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Domovská stránka:</source>
        <translation>Home page:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TPalety</name>
    <message>
        <source>Palety</source>
        <translation>Palettes</translation>
    </message>
    <message>
        <source>&amp;Palety:</source>
        <translation>&amp;Palettes:</translation>
    </message>
    <message>
        <source>Dvojklikem nebo klávesou F2 paletu přejmenujete</source>
        <translation>Double-click or press F2 to rename a palette</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Přejmenovat</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Smazat…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>Importovat…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Exportovat…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Historie jako nová paleta</source>
        <translation>History as a new palette</translation>
    </message>
    <message>
        <source>Paleta z obrázku kapátka</source>
        <translation>Palette from the eyedropper picture</translation>
    </message>
    <message>
        <source>Nejtypičtější barvy obrázku, který ukazuje kapátko, jako nová paleta</source>
        <translation>The most representative colors of the eyedropper&apos;s picture as a new palette</translation>
    </message>
    <message>
        <source>Počet barev palety z obrázku</source>
        <translation>Number of colors of the palette from the picture</translation>
    </message>
    <message>
        <source>&amp;Barvy palety:</source>
        <translation>Palette &amp;colors:</translation>
    </message>
    <message>
        <source>Klepnutím barvu vyberete, tažením přesunete, dvojklikem nebo F2 pojmenujete</source>
        <translation>Click to choose a color, drag to move it, double-click or F2 to name it</translation>
    </message>
    <message>
        <source>Přidat vybranou</source>
        <translation>Add current</translation>
    </message>
    <message>
        <source>Pojmenovat</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Odebrat</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Barvocit</source>
        <translation>Color vision</translation>
    </message>
    <message>
        <source>Míra:</source>
        <translation>Severity:</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>Vybraná barva:</source>
        <translation>Current color:</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Text řádku na barvě sloupce. AA: běžný text (4.5:1); AA18: jen velký text a prvky rozhraní (3:1); ✗: ani to.</source>
        <translation>The row&apos;s text on the column&apos;s color. AA: normal text (4.5:1); AA18: large text and interface components only (3:1); ✗: neither.</translation>
    </message>
    <message>
        <source>Palety GIMP (*.gpl)</source>
        <translation>GIMP palettes (*.gpl)</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange (*.ase)</source>
        <translation>Adobe Swatch Exchange (*.ase)</translation>
    </message>
    <message>
        <source>Vzorník Photoshopu (*.aco)</source>
        <translation>Photoshop swatches (*.aco)</translation>
    </message>
    <message>
        <source>Paleta LibreOffice (*.soc)</source>
        <translation>LibreOffice palette (*.soc)</translation>
    </message>
    <message>
        <source>Vlastnosti CSS (*.css)</source>
        <translation>CSS properties (*.css)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Text, barva na řádek (*.txt)</source>
        <translation>Text, one color a line (*.txt)</translation>
    </message>
    <message>
        <source>Přidá vybranou barvu na konec palety (%1)</source>
        <translation>Adds the current color at the end of the palette (%1)</translation>
    </message>
    <message>
        <source>Protanopie (červená)</source>
        <translation>Protanopia (red)</translation>
    </message>
    <message>
        <source>Deuteranopie (zelená)</source>
        <translation>Deuteranopia (green)</translation>
    </message>
    <message>
        <source>Tritanopie (modrá)</source>
        <translation>Tritanopia (blue)</translation>
    </message>
    <message>
        <source>Achromatopsie (bez barev)</source>
        <translation>Achromatopsia (no color)</translation>
    </message>
    <message>
        <source>Těžko rozlišitelné dvojice (CIEDE2000 pod %1): </source>
        <translation>Pairs hard to tell apart (CIEDE2000 below %1): </translation>
    </message>
    <message>
        <source>žádné</source>
        <translation>none</translation>
    </message>
    <message>
        <source> a dalších %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>Nová paleta</source>
        <translation>New palette</translation>
    </message>
    <message>
        <source>Smazat paletu „%1“ i s jejím souborem?</source>
        <translation>Delete the palette “%1” and its file?</translation>
    </message>
    <message>
        <source>Moje barvy</source>
        <translation>My colors</translation>
    </message>
    <message>
        <source>Importovat paletu</source>
        <translation>Import palette</translation>
    </message>
    <message>
        <source>Všechny palety (%1)</source>
        <translation>All palettes (%1)</translation>
    </message>
    <message>
        <source>Exportovat paletu</source>
        <translation>Export palette</translation>
    </message>
    <message>
        <source>Paleta je uložena do souboru „%1“.</source>
        <translation>The palette is saved to the file “%1”.</translation>
    </message>
    <message>
        <source>Historie je prázdná.</source>
        <translation>The history is empty.</translation>
    </message>
    <message>
        <source>Historie %1</source>
        <translation>History %1</translation>
    </message>
    <message>
        <source>Kapátko zatím neukázalo žádný obrázek.</source>
        <translation>The eyedropper has shown no picture yet.</translation>
    </message>
    <message>
        <source>Z obrázku %1</source>
        <translation>From picture %1</translation>
    </message>
</context>
<context>
    <name>TPanelVyberu</name>
    <message>
        <source>Sytost (zleva doprava) a světlost (zdola nahoru) při zvoleném odstínu; šipky posunou o 1, se Shiftem o 10</source>
        <translation>Saturation (left to right) and lightness (bottom to top) at the chosen hue; the arrow keys move by 1, with Shift by 10</translation>
    </message>
    <message>
        <source>Odstín</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Odstín:</source>
        <translation>Hue:</translation>
    </message>
    <message>
        <source>Sytost:</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <source>Světlost:</source>
        <translation>Lightness:</translation>
    </message>
    <message>
        <source>Chroma:</source>
        <translation>Chroma:</translation>
    </message>
</context>
<context>
    <name>TPortalVyber</name>
    <message>
        <source>Výběr barvy z obrazovky není v tomto sezení k dispozici:
chybí desktopový portál, který by jej nabízel.
Přináší jej balíček xdg-desktop-portal spolu s částí pro vaše prostředí
(například xdg-desktop-portal-gnome, -kde nebo -wlr).</source>
        <translation>Picking a color from the screen is not available in this session:
no desktop portal offers it.
It comes with the package xdg-desktop-portal together with the part for your desktop
(for example xdg-desktop-portal-gnome, -kde or -wlr).</translation>
    </message>
    <message>
        <source>Výběr barvy z obrazovky se nezdařil:
desktopové prostředí jej ukončilo chybou.</source>
        <translation>Picking a color from the screen failed:
the desktop ended it with an error.</translation>
    </message>
    <message>
        <source>Výběr barvy z obrazovky byl zrušen:
desktopové prostředí na něj neodpovědělo do dvou minut.</source>
        <translation>Picking a color from the screen was canceled:
the desktop did not answer within two minutes.</translation>
    </message>
</context>
<context>
    <name>TPrekryvX11</name>
    <message>
        <source>Výběr barvy z obrazovky překryvným oknem potřebuje sezení X11.
Na Waylandu nebo v izolovaném prostředí jej nabízí desktopový portál
(proměnná prostředí PIGMO_PICKER=portal).</source>
        <translation>Picking a color from the screen with an overlay needs an X11 session.
On Wayland or in a sandbox the desktop portal offers it
(environment variable PIGMO_PICKER=portal).</translation>
    </message>
</context>
<context>
    <name>TSkladPalet</name>
    <message>
        <source>Paletu ze souboru „%1“ nelze načíst: %2.</source>
        <translation>The palette cannot be read from the file “%1”: %2.</translation>
    </message>
    <message>
        <source>soubor nelze přečíst nebo je větší než 8 MiB</source>
        <translation>the file cannot be read or is larger than 8 MiB</translation>
    </message>
    <message>
        <source>Složku palet „%1“ nelze vytvořit.</source>
        <translation>The palette folder “%1” cannot be created.</translation>
    </message>
    <message>
        <source>Paletu se nepodařilo uložit do souboru „%1“: %2.</source>
        <translation>The palette could not be saved to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Paletu „%1“ mezitím změnil jiný program; je načtena znovu, úpravu prosím zopakujte.</source>
        <translation>Another program has changed the palette “%1” meanwhile; it is read again, please repeat the change.</translation>
    </message>
    <message>
        <source>Soubor palety „%1“ nelze smazat: %2.</source>
        <translation>The palette file “%1” cannot be deleted: %2.</translation>
    </message>
</context>
<context>
    <name>TTabulkaBarev</name>
    <message>
        <source>Výběr barvy kapátkem z obrázku</source>
        <translation>Pick a color from a picture with the eyedropper</translation>
    </message>
    <message>
        <source>ComboBox1</source>
        <translation>ComboBox1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Není nalezen žádný obrázek</source>
        <translation>No picture found</translation>
    </message>
    <message>
        <source>Otevřít obrázek z jiné složky (Ctrl+O); obrázek lze také přetáhnout do okna nebo vložit ze schránky (Ctrl+V)</source>
        <translation>Open a picture from another folder (Ctrl+O); a picture can also be dragged into the window or pasted from the clipboard (Ctrl+V)</translation>
    </message>
    <message>
        <source>Otevřít…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Pictures (%1)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Otevřít obrázek</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Ve schránce není žádný obrázek.</source>
        <translation>There is no picture on the clipboard.</translation>
    </message>
    <message>
        <source>Obrázek ze schránky</source>
        <translation>Picture from the clipboard</translation>
    </message>
</context>
<context>
    <name>TWeb</name>
    <message>
        <source>Pojmenované barvy HTML</source>
        <translation>Named HTML colors</translation>
    </message>
    <message>
        <source>La_NazevBarvy</source>
        <translation>La_NazevBarvy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
</TS>
