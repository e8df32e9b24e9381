#include "zevav/entry/stationsfelder.h"

#include "evaluations/causwahltabelle.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"

#include <QLineEdit>

ORV_RECORD_FUNKTION(stoerungserfassung_klasse, "CStoerungserfassungWidgetImpl")

QString feldtext(const QLineEdit* feld) { return feld ? feld->text() : QString(); }

void setze_felder(const SStationsfelder& felder,
                  std::initializer_list<std::pair<QLineEdit*, QString>> werte)
{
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
        dialog.fuege_zeile_an(werte, liste.vorgewaehlt && liste.vorgewaehlt(zeile));
    }
    if (liste.sortiert) dialog.tableView->sortByColumn(0, Qt::AscendingOrder);
    if (!dialog.zeige_modal()) return std::nullopt;
    QStringList gewaehlt;
    for (int i = 0; i < spalten; ++i) gewaehlt << QString(dialog.gib_spalte(i));
    return gewaehlt;
}

void melde_lesefehler(const CQString& fehler)
{
    if (!fehler.isEmpty()) CQCat::gib_instanz()->error(fehler);
}
