Wert = 1
