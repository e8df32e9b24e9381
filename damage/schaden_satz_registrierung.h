// The damage record's services for the layers below: the check run of a
// damage. Called once at start-up by the composition root.
#pragma once

void registriere_schadenssatz_dienste();
