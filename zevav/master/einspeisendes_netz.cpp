/*
 * Gathers the networks that may feed a given one, offers them in a filter dialog and turns the
 * chosen key back into a network. The database id as text is the link: it keys the entries, comes
 * back from the dialog and is compared with the candidates. The selection holds shared pointers,
 * so the candidates stay alive while the dialog runs.
 */
#include "zevav/master/einspeisendes_netz.h"

#include "zevav/master/cnetzauswahl.h"

#include "zevav/model/netzliste.h"
#include "zevav/model/vdncodes.h"

CQString gib_netztext_lang(const CGGDatensatzBasis& netz)
{
    const CSchluessel& k = netz.gib_schluessel_wert();
    QString text = gib_spannung_text(k.spgruppe) + QStringLiteral(" kV ") + gib_sternpunkt_kurztext(k.sternpunkt) +
                   QStringLiteral(" Nr. ") + k.netz_nr;
    if (!netz.fbeschr.isEmpty()) text += QLatin1Char(' ') + netz.fbeschr;
    return CQString(text);
}

SEinspeiseAuswahl baue_einspeiseauswahl(const CGGDatensatz& netz)
{
    SEinspeiseAuswahl auswahl;
    const CSchluessel& k = netz.gib_schluessel_wert();
    const CSchluessel e = netz.gib_keyeinspeisenetz();
    // One filled part of year, operator or number is enough to count as a stored choice.
    const bool e_gesetzt = e.jahr != 0 || !e.evunummer.isEmpty() || !e.netz_nr.isEmpty();
    for (const CNetzZeiger& c : gib_netzliste()) {
        if (!c || c.get() == &netz || c->ist_virtuell()) continue;
        const CSchluessel& ck = c->gib_schluessel_wert();
        if (ck.jahr != k.jahr || ck.evunummer != k.evunummer) continue;
        // Strictly higher groups remain: for group 2 that is 3 and up, and a network of the same
        // group is left out.
        if (static_cast<int>(ck.spgruppe) <= static_cast<int>(k.spgruppe)) continue;
        // An Austrian network of group 0 is thus offered groups 1 to 3.
        if (static_cast<int>(k.spgruppe) == 0 && netz.ist_oe_schema() && static_cast<int>(ck.spgruppe) > 3) continue;
        if (!darf_netz_lesen(*c)) continue;
        const CQString schluessel = CQString(QString::number(c->fiddatenbank));
        const CQString text = gib_netztext_lang(*c);
        auswahl.eintraege[schluessel] = text;
        if (e_gesetzt && ck.passt_zu(e)) auswahl.vorauswahl[schluessel] = text;
        auswahl.kandidaten.push_back(c);
    }
    if (netz.ist_oe_schema())
        auswahl.titel = CQString("Auswahl einspeisendes Netz für Netz") + CQString(" ") + gib_netztext_lang(netz);
    return auswahl;
}

std::shared_ptr<CGGDatensatz> waehle_einspeisendes_netz(const std::shared_ptr<CGGDatensatz>& netz,
                                                        const std::function<int(CAuswahl_mitFilter&)>& ausfuehren)
{
    if (!netz) return nullptr;
    const SEinspeiseAuswahl auswahl = baue_einspeiseauswahl(*netz);
    CAuswahl_mitFilter dialog(nullptr, CQString("CNBAuswahl"));
    dialog.setObjectName(QStringLiteral("CNBAuswahl"));
    if (!auswahl.titel.isEmpty()) dialog.setWindowTitle(auswahl.titel);
    dialog.zeige_spalte(1);
    dialog.setze_ueberschrift(CQString("Netz ID"), 0, 100);
    dialog.setze_ueberschrift(CQString("Netzbezeichnung"), 1, 400);
    dialog.setze_vorauswahl(auswahl.vorauswahl);
    dialog.setze_daten(auswahl.eintraege);
    const int ergebnis = ausfuehren ? ausfuehren(dialog) : dialog.exec();
    // A dialog closed with Accepted still counts as no choice if it reports itself cancelled.
    if (ergebnis != QDialog::Accepted || dialog.ist_abgebrochen()) return nullptr;
    bool ok = false;
    // An empty or non-numeric key leaves ok false and ends in null.
    const int id = dialog.gib_schluessel().toInt(&ok);
    if (!ok || id < 0) return nullptr;
    // A candidate that is not a CGGDatensatz gives null through the cast.
    for (const CNetzZeiger& c : auswahl.kandidaten)
        if (c->fiddatenbank == id) return std::dynamic_pointer_cast<CGGDatensatz>(c);
    return nullptr;
}
