/*
 * Decides which operator or network number a record gets from input, assigned numbers and previous
 * value. The functions only return decisions; showing boxes and resetting the field is left to the
 * caller.
 */
#include "zevav/master/bna_nummern.h"

bool ist_gueltige_bna_nummer(const CQString& nummer)
{
    if (nummer.size() > 8) return false;
    // An empty number skips the loop and is valid, so a field can be cleared.
    for (const QChar c : nummer)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QStringList teile_bna_netznummern(const CQString& liste)
{
    QStringList ergebnis;
    // " 1, x2,,3" gives "1" and "3".
    for (const QString& teil : liste.split(QLatin1Char(','))) {
        const CQString nummer(teil.trimmed());
        if (!nummer.isEmpty() && ist_gueltige_bna_nummer(nummer)) ergebnis << nummer;
    }
    return ergebnis;
}

SBnaBetriebsnummer pruefe_bna_betriebsnummer(const CQString& eingabe, const CQString& zugeordnet,
                                             const CQString& bisher)
{
    SBnaBetriebsnummer e;
    if (!zugeordnet.isEmpty() && eingabe != zugeordnet) {
        // With an assigned number, any differing input is replaced by it; an emptied field is
        // refilled without a message.
        e.meldung = !eingabe.isEmpty();
        e.zuruecksetzen = true;
        e.speichern = zugeordnet;
    } else if (!ist_gueltige_bna_nummer(eingabe)) {
        e.zuruecksetzen = true;
        e.speichern = bisher;
    } else {
        e.speichern = eingabe;
    }
    return e;
}

SBnaNetznummer pruefe_bna_netznummer(const CQString& eingabe, const CQString& liste, const CQString& bisher)
{
    SBnaNetznummer e;
    if (!ist_gueltige_bna_nummer(eingabe)) {
        e.zuruecksetzen = true;
        e.speichern = bisher;
        return e;
    }
    const QStringList nummern = teile_bna_netznummern(liste);
    e.speichern = eingabe;
    if (!nummern.isEmpty()) {
        if (eingabe.isEmpty()) {
            e.speichern = CQString(nummern.front());
            e.zuruecksetzen = true;
        } else if (!nummern.contains(eingabe)) {
            // A well-formed number outside the list is still stored, with a warning only.
            e.warnung = true;
        }
    }
    return e;
}

CQString vorgabe_bna_netznummer(const CQString& bisher, bool betreiber_bekannt, const CQString& liste)
{
    const QStringList nummern = teile_bna_netznummern(liste);
    // A blank list of a known operator overrides even the record's own number. A list holding only
    // malformed entries does not count as blank.
    if (betreiber_bekannt && liste.trimmed().isEmpty()) return CQString(BNA_STANDARD_NETZNUMMER);
    if (!bisher.isEmpty()) return bisher;
    return nummern.isEmpty() ? CQString() : CQString(nummern.front());
}
