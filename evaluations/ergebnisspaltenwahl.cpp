/*
 * Lets the user choose an evaluation's result columns in one of two ways. The column chooser works
 * with heading keys and rewrites ergall, so it also sets the order; the check list works with
 * column positions and changes only the flags. Both fill a modal dialog from the evaluation, take
 * the answer over only after confirmation and then call baue_aktive_varianten, which has to come
 * after the changes.
 */
#include "evaluations/ergebnisspaltenwahl.h"

#include "evaluations/cawauswahltable.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cspaltenauswahl.h"

#include "foundation/steuer/sprachcode.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSet>
#include <QVector>

QString gib_ueberschriftschluessel(const QString& ueberschrift)
{
    QString s = ueberschrift;
    return s.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Each blank becomes its own underscore and hyphens vanish, so "Soll - Ist" gives "Soll__Ist" with
// two underscores. Only an empty type name leads to the translated default.
QString gib_spaltendialogname(CBasisAuswertungen& auswertung)
{
    QString hilfe = auswertung.gib_auswertungstypname(static_cast<int>(auswertung.gib_aktuelle_auswertung()));
    if (hilfe.isEmpty()) return QCoreApplication::translate("CBasisAuswertungPresentation", "Auswahlliste");
    hilfe.replace(QLatin1Char(' '), QLatin1Char('_'));
    hilfe.remove(QLatin1Char('-'));
    return hilfe;
}

// The returned map must be kept until the dialog closes, since uebernimm_spaltenauswahl needs it
// to turn the chosen headings back into column ids.
QMap<QString, unsigned int> fuelle_spaltenauswahl(CSpaltenauswahl& dialog, CBasisAuswertungen& auswertung)
{
    QMap<QString, unsigned int> ids;
    QVector<QPair<unsigned int, bool>> anfang;
    // Id and flag of each base column are copied once and handed unchanged to every table row.
    for (const auto& e : auswertung.ergall_base) anfang.append({static_cast<unsigned int>(e.first), e.second});
    const int n = auswertung.gib_anzahl_ergebnisse();
    for (int i = 0; i < n; ++i) {
        const bool gewaehlt = auswertung.ist_ergebnis_aktiv(i);
        const QString ueberschrift = auswertung.gib_ergebnisueberschrift(i);
        const unsigned int id = auswertung.gib_ergebnisnummer(i);
        const QString schluessel = gib_ueberschriftschluessel(ueberschrift);
        ids.insert(schluessel, id);
        // A table row gets the heading with its line feeds, a list row the key without them. The
        // chosen entries use the key in both modes.
        if (dialog.ist_tabellenmodus())
            dialog.fuege_tabellenzeile_an(anfang, ueberschrift, id, auswertung.gib_ergebnisvariable(i),
                                          auswertung.gib_ergebnisbedeutung(i), gewaehlt);
        else
            dialog.fuege_spalte_an({schluessel}, false);
        if (gewaehlt) dialog.fuege_auswahl_an({schluessel});
    }
    return ids;
}

// With 3, 5, 7 listed before and 7, 3 chosen, ergall becomes 7 (shown), 3 (shown), 5 (not shown).
// An empty choice keeps the listed columns but shows none of them.
void uebernimm_spaltenauswahl(CBasisAuswertungen& auswertung, const QStringList& auswahl,
                              const QMap<QString, unsigned int>& ids)
{
    // The old ids have to be saved before the clear; the columns no longer chosen are appended
    // from this copy, in their former order.
    QVector<unsigned int> vorher;
    for (const auto& e : auswertung.ergall) vorher.append(static_cast<unsigned int>(e.first));
    auswertung.ergall.clear();
    QSet<unsigned int> gewaehlt;
    for (const QString& text : auswahl) {
        const auto it = ids.constFind(gib_ueberschriftschluessel(text));
        // Headings without an id are skipped, and so is an id already taken, so two headings that
        // lead to the same column enter it once, at the first position.
        if (it == ids.constEnd() || gewaehlt.contains(it.value())) continue;
        gewaehlt.insert(it.value());
        auswertung.ergall.append({static_cast<int>(it.value()), true});
    }
    for (const unsigned int id : vorher)
        if (!gewaehlt.contains(id)) auswertung.ergall.append({static_cast<int>(id), false});
    auswertung.baue_aktive_varianten();
}

// When the dialog is cancelled the function returns before ergall is rewritten and before the
// active columns are rebuilt.
bool waehle_ergebnisspalten(QWidget* fenster, CBasisAuswertungen& auswertung)
{
    CSpaltenauswahl dialog(fenster, CQString(gib_spaltendialogname(auswertung)), Qt::WindowFlags(), true);
    const QMap<QString, unsigned int> ids = fuelle_spaltenauswahl(dialog, auswertung);
    if (!dialog.zeige_modal()) return false;
    uebernimm_spaltenauswahl(auswertung, dialog.gib_auswahl(), ids);
    return true;
}

// Every column gets an entry, chosen or not, because uebernimm_spalteneintraege assigns the flags
// back by position; leaving one out would shift all later flags.
QList<QPair<bool, QString>> gib_spalteneintraege(CBasisAuswertungen& auswertung)
{
    QList<QPair<bool, QString>> eintraege;
    const int n = auswertung.gib_anzahl_ergebnisse();
    for (int i = 0; i < n; ++i)
        eintraege.append({auswertung.ist_ergebnis_aktiv(i), gib_ueberschriftschluessel(auswertung.gib_ergebnisueberschrift(i))});
    return eintraege;
}

void uebernimm_spalteneintraege(CBasisAuswertungen& auswertung, const QList<QPair<bool, QString>>& eintraege)
{
    const int n = auswertung.gib_anzahl_ergebnisse();
    // The shorter of the two counts ends the loop: with five columns and three entries, columns 3
    // and 4 keep their flags. Surplus entries are ignored.
    for (int i = 0; i < n && i < eintraege.size(); ++i) auswertung.setze_ergebnis_aktiv(i, eintraege[i].first);
    auswertung.baue_aktive_varianten();
}

bool waehle_ergebnisspalten_liste(QWidget* fenster, CBasisAuswertungen& auswertung, unsigned kundenversion)
{
    const auto eintraege = gib_spalteneintraege(auswertung);
    const bool extra = kundenversion == 9 || kundenversion == 79;
    CAwAuswahltable dialog(fenster, CQString(gib_spaltendialogname(auswertung)));
    dialog.setWindowTitle(umlaute_aus_kuerzeln(CQString("Ergebnisspalten ausw#aehlen")));
    dialog.fuelle_liste(eintraege, true);
    if (extra) {
        QStringList kz, variable, text;
        for (int i = 0; i < eintraege.size(); ++i) {
            // The id is padded with zeros to at least three digits: 7 becomes "007", 1234 stays as
            // it is.
            kz << QStringLiteral("%1").arg(auswertung.gib_ergebnisnummer(i), 3, 10, QLatin1Char('0'));
            variable << auswertung.gib_ergebnisvariable(i);
            // One empty string per column gives the text column as many cells as the other two.
            text << QString();
        }
        const auto tr = [](const char* t) { return QCoreApplication::translate("CBasisAuswertungPresentation", t); };
        dialog.fuege_spalte_an(CQString(tr("KZ")), kz);
        dialog.fuege_spalte_an(CQString(tr("Variable")), variable);
        dialog.fuege_spalte_an(CQString(tr("Text")), text);
    } else {
        dialog.fhtml_knopf->hide();
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    // The headings in the returned entries are not evaluated, only their flags and positions; the
    // dialog must therefore return the rows in the order in which they were filled in.
    uebernimm_spalteneintraege(auswertung, dialog.gib_liste());
    return true;
}
