[Test/Marke]
(int)Zaehler = 12
(double)Faktor = 1.5
(EBool)Schalter = Ja
(string)Name = wert
[GrafikTest/Marke]
(unsigned int)Grenze = 4
