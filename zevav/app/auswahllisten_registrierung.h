// The program's selection list behind the filter's pick menu and the code
// directory.
#pragma once

void registriere_auswahllisten();
