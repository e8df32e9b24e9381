// Settings that their readers look up by key and that no catalogue of
// their layer registers: registered at start, so that the settings store's
// values reach them.
#pragma once

void registriere_gelesene_einstellungen();
