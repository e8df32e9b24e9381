// Plugs the district-heating entry forms and their reports into the
// module's hooks; called once at the program's start.
#pragma once

void registriere_fernwaerme_formulare();
