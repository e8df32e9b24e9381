#include "foundation/steuer/steuerids.h"

const CSteuerIdTabelle& gib_sch_id_tabelle()
{
    // This system's entries of the numbering it shares with other programs.
    static const CSteuerIdTabelle tabelle = {
        {"/Internationalisierung/Verzeichnis", 32},
        {"/Privat/JavaRuntime", 949},
        {"/Privat/MethodeXmlBericht", 950},
    };
    return tabelle;
}

int32_t gib_sch_id(const std::string& schluessel)
{
    const CSteuerIdTabelle& tabelle = gib_sch_id_tabelle();
    const auto it = tabelle.find(schluessel);
    return it == tabelle.end() ? 99999999 : it->second;
}
