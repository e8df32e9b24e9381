/*
 * Creates a virtual network below a mother looked up in the global network list, taking over the
 * mother's schema and key but with its own number, and reports the record to the network
 * collection on destruction.
 */
#include "zevav/model/cggdatensatzvirtuell.h"

#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/cggdatensaetze.h"

CGGDatensatzVirtuell::CGGDatensatzVirtuell() { fdatensatzart = E_DATENSATZ_VIRTUELL; }

CGGDatensatzVirtuell::CGGDatensatzVirtuell(const CSchluessel& mutter_schluessel, const CQString& netz_nr,
                                           const CQString& beschreibung)
    : CGGDatensatzVirtuell()
{
    std::shared_ptr<CGGDatensatz> mutter;
    for (const CNetzZeiger& eintrag : gib_netzliste()) {
        auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag);
        if (netz && netz->schluessel.passt_zu(mutter_schluessel)) {
            mutter = netz;
            break;
        }
    }
    if (!mutter) return;
    fmutternetz = mutter;
    fbeschr = beschreibung;
    schluessel = mutter_schluessel;
    // Must follow the key copy, which would otherwise overwrite the own number with the mother's.
    schluessel.netz_nr = netz_nr;
    for (int i = 0; i < CSchluessel::ANZAHL_EINGABEN; ++i) schluessel.setze_eingabe(i, nullptr);
    const CQString anwender = gib_infobasis_anwender();
    fuserletzteaenderung = anwender;
    fuserersteaenderung = anwender;
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    jetzt.setze_millisek(0);
    fzeitersteaenderung = jetzt;
    fzeitletzteaenderung = jetzt;
    fschema = mutter->fschema;
}

CGGDatensatzVirtuell::~CGGDatensatzVirtuell()
{
    // Destructors are implicitly noexcept, so an exception leaving melde_netz_ab would end the
    // program.
    try {
        CGGDatensaetze::melde_netz_ab(this);
    } catch (...) {
    }
}
