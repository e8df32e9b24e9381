/*
 * Runs the table pickers behind the station and line fields of the fault entry form. A picker asks
 * a registered service for names, lets waehle_aus_liste run the modal table, writes the choice
 * into the fault and then shows it through setze_felder. The services sit in one shared registry,
 * and a picker whose service is unset returns before it touches fault or fields. A cancelled table
 * changes nothing either.
 */
#include "zevav/entry/stationsfelder.h"

#include "evaluations/causwahltabelle.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/entry/erfassung_intern.h"
#include "zevav/model/cstoerung.h"

#include <QDebug>
#include <QLineEdit>

using erfassung::tr_form;

ORV_RECORD_FUNKTION(stoerungserfassung_klasse, "CStoerungserfassungWidgetImpl")

QList<QStringList> einzelzeilen(const QStringList& liste)
{
    QList<QStringList> zeilen;
    for (const QString& text : liste) zeilen << QStringList{text};
    return zeilen;
}

SStationsdienste& gib_stationsdienste()
{
    // Built on the first call, so a subsystem can register its services whatever the order of
    // static initialisation. Callers get the one mutable instance, and a service assigned here is
    // seen by later callers.
    static SStationsdienste dienste;
    return dienste;
}

QString feldtext(const QLineEdit* feld) { return feld ? feld->text() : QString(); }

void setze_felder(const SStationsfelder& felder,
                  std::initializer_list<std::pair<QLineEdit*, QString>> werte)
{
    // The callback is optional; calling an empty std::function would throw, hence the check before
    // both calls.
    if (felder.blockiere_signale) felder.blockiere_signale(true);
    for (const auto& [feld, text] : werte)
        if (feld) feld->setText(text);
    if (felder.blockiere_signale) felder.blockiere_signale(false);
}

std::optional<QStringList> waehle_aus_liste(QWidget* eltern, const SAuswahlliste& liste)
{
    if (liste.zeilen.isEmpty()) return std::nullopt;
    const int spalten = liste.koepfe.size();
    CAuswahlTabelle dialog(spalten, eltern);
    dialog.setWindowTitle(liste.titel);
    for (int i = 0; i < spalten; ++i)
        dialog.setze_eintrag(i, CQString(liste.koepfe.at(i)), -1);
    for (const QStringList& zeile : liste.zeilen) {
        QVector<QVariant> werte;
        for (const QString& text : zeile) werte << text;
        // The predicate is tested first because a list may come without one; then no row is
        // preselected.
        dialog.fuege_zeile_an(werte, liste.vorgewaehlt && liste.vorgewaehlt(zeile));
    }
    if (liste.sortiert) dialog.tableView->sortByColumn(0, Qt::AscendingOrder);
    if (!dialog.zeige_modal()) return std::nullopt;
    QStringList gewaehlt;
    // Runs over the headings, not over the row, so the result has exactly one text per heading.
    // The pickers with one heading rely on this when they read at(0) unchecked.
    for (int i = 0; i < spalten; ++i) gewaehlt << QString(dialog.gib_spalte(i));
    return gewaehlt;
}

void melde_lesefehler(const CQString& fehler)
{
    if (!fehler.isEmpty()) CQCat::gib_instanz()->error(fehler);
}

void quessa_uw_waehlen(CStoerung& stoerung, const SStationsfelder& felder, int spgruppe)
{
    const auto& quelle = gib_stationsdienste().quessa_uw_liste;
    if (!quelle) return;
    const QString uw = feldtext(felder.UW);
    // The predicate holds uw by reference, which is fine because the dialog ends before this
    // function does. z.at(0) exists since einzelzeilen puts one text into each row.
    SAuswahlliste liste{tr_form("Umspannwerke"), {tr_form("Umspannwerk")},
                        einzelzeilen(quelle(spgruppe)),
                        [&uw](const QStringList& z) { return z.at(0) == uw; }, true};
    const auto wahl = waehle_aus_liste(felder.form, liste);
    if (!wahl) return;
    const QString name = wahl->at(0);
    qDebug().noquote() << QStringLiteral("Selected : key:%1:").arg(name);
    stoerung.setze_suldrakuw(CQString(name));
    // A line belongs to its substation, so the choice clears it in the fault and in the field.
    // With "A" and line "L1" shown, choosing "B" leaves "B" and no line; choosing "A" again clears
    // the line as well.
    stoerung.setze_morbrinleitung(CQString());
    setze_felder(felder, {{felder.UW, name}, {felder.leitung, QString()}});
}

void quessa_abzweig_waehlen(CStoerung& stoerung, const SStationsfelder& felder, int spgruppe)
{
    const QString uw = feldtext(felder.UW);
    const auto& quelle = gib_stationsdienste().quessa_abzweig_liste;
    if (uw.isEmpty() || !quelle) return;
    // The voltage only decides the wording of title and heading; the names come from the same
    // service call.
    const bool mittelspannung = stoerung.ist_mittelspannung();
    const QString leitung = feldtext(felder.leitung);
    SAuswahlliste liste{mittelspannung ? tr_form("Abzweige") : tr_form("Leitungen"),
                        {mittelspannung ? tr_form("Abzweig") : tr_form("Leitung")},
                        einzelzeilen(quelle(spgruppe, CQString(uw))),
                        [&leitung](const QStringList& z) { return z.at(0) == leitung; }, true};
    const auto wahl = waehle_aus_liste(felder.form, liste);
    if (!wahl) return;
    const QString name = wahl->at(0);
    qDebug().noquote() << QStringLiteral("Selected : key:%1:").arg(name);
    stoerung.setze_morbrinleitung(CQString(name));
    setze_felder(felder, {{felder.leitung, name}});
}

bool morbrin_leitung_waehlen(CStoerung& stoerung, const SStationsfelder& felder)
{
    const auto& generator = gib_stationsdienste().morbrin_leitung_waehlen;
    if (!generator || !generator(felder.form, stoerung)) return false;
    // The fields are read back from the fault, because the generator reports its choice there and
    // not through a return value.
    const QString schluessel = QString(stoerung.gib_morbrinkeyleitung());
    setze_felder(felder, {{felder.leitung, QString(stoerung.gib_morbrinleitung())},
                          {felder.keyleitung, schluessel}});
    // setze_felder skips null edits by itself; this direct access needs its own check.
    if (felder.leitung) felder.leitung->setToolTip(schluessel);
    return true;
}
