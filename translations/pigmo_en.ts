<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>BmpSoubor</name>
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
        <source>stávající soubor je větší než 16 MiB, a proto se nepřepisuje</source>
        <translation>the existing file is larger than 16 MiB, so it is not overwritten</translation>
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
        <translation>Grey</translation>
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
        <translation>Medium grey</translation>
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
        <translation>Grey %1: next lighter (%2), darker (%3)</translation>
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
        <source>Barva:</source>
        <translation>Color:</translation>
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
