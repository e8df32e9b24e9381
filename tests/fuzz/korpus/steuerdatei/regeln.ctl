! Steuerdatei
[Test/Regeln]
Wert = a = b
Zahl = 8
Text =  x y   ! Kommentar
Marke = Achtung\! gut

[Allgemein]
Debug Ausgabe = Nein
