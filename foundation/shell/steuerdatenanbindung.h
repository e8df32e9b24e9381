// Hands the control-data store to the control-data dialogs: include this in
// a program that links both the shell and the control-data dialogs and
// register the adapter with setze_steuerdaten_speicher() after
// erzeuge_steuerdaten().
#pragma once

#include "foundation/shell/csteuerdaten.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/gui/steuerdatendienste.h"

class CSteuerDatenAnbindung : public CSteuerDatenSpeicher {
public:
    CCDataBase* gib_verbindung() override
    {
        CSteuerDaten* daten = gib_steuerdaten(true);
        return daten ? daten->gib_verbindung() : nullptr;
    }
    CDBDatenstruktur* gib_datenstruktur() override
    {
        CSteuerDaten* daten = gib_steuerdaten(true);
        return daten ? daten->gib_datenstruktur() : nullptr;
    }
    void schreibe_protokoll(int id, const CQString& text) override
    {
        if (CSteuerDaten* daten = gib_steuerdaten(true)) daten->protokolliere(id, text);
    }
};
