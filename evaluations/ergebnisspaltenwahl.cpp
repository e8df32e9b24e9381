#include "evaluations/ergebnisspaltenwahl.h"

#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cspaltenauswahl.h"

#include <QCoreApplication>
#include <QSet>
#include <QVector>

QString gib_ueberschriftschluessel(const QString& ueberschrift)
{
    QString s = ueberschrift;
    return s.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString gib_spaltendialogname(CBasisAuswertungen& auswertung)
{
    QString hilfe = auswertung.gib_auswertungstypname(static_cast<int>(auswertung.gib_aktuelle_auswertung()));
    if (hilfe.isEmpty()) return QCoreApplication::translate("CBasisAuswertungPresentation", "Auswahlliste");
    hilfe.replace(QLatin1Char(' '), QLatin1Char('_'));
    hilfe.remove(QLatin1Char('-'));
    return hilfe;
}

QMap<QString, unsigned int> fuelle_spaltenauswahl(CSpaltenauswahl& dialog, CBasisAuswertungen& auswertung)
{
    QMap<QString, unsigned int> ids;
    QVector<QPair<unsigned int, bool>> anfang;
    for (const auto& e : auswertung.ergall_base) anfang.append({static_cast<unsigned int>(e.first), e.second});
    const int n = auswertung.gib_anzahl_ergebnisse();
    for (int i = 0; i < n; ++i) {
        const bool gewaehlt = auswertung.ist_ergebnis_aktiv(i);
        const QString ueberschrift = auswertung.gib_ergebnisueberschrift(i);
        const unsigned int id = auswertung.gib_ergebnisnummer(i);
        const QString schluessel = gib_ueberschriftschluessel(ueberschrift);
        ids.insert(schluessel, id);
        if (dialog.ist_tabellenmodus())
            dialog.fuege_tabellenzeile_an(anfang, ueberschrift, id, auswertung.gib_ergebnisvariable(i),
                                          auswertung.gib_ergebnisbedeutung(i), gewaehlt);
        else
            dialog.fuege_spalte_an({schluessel}, false);
        if (gewaehlt) dialog.fuege_auswahl_an({schluessel});
    }
    return ids;
}

void uebernimm_spaltenauswahl(CBasisAuswertungen& auswertung, const QStringList& auswahl,
                              const QMap<QString, unsigned int>& ids)
{
    QVector<unsigned int> vorher;
    for (const auto& e : auswertung.ergall) vorher.append(static_cast<unsigned int>(e.first));
    auswertung.ergall.clear();
    QSet<unsigned int> gewaehlt;
    for (const QString& text : auswahl) {
        const auto it = ids.constFind(gib_ueberschriftschluessel(text));
        if (it == ids.constEnd() || gewaehlt.contains(it.value())) continue;
        gewaehlt.insert(it.value());
        auswertung.ergall.append({static_cast<int>(it.value()), true});
    }
    for (const unsigned int id : vorher)
        if (!gewaehlt.contains(id)) auswertung.ergall.append({static_cast<int>(id), false});
    auswertung.baue_aktive_varianten();
}

bool waehle_ergebnisspalten(QWidget* fenster, CBasisAuswertungen& auswertung)
{
    CSpaltenauswahl dialog(fenster, CQString(gib_spaltendialogname(auswertung)), Qt::WindowFlags(), true);
    const QMap<QString, unsigned int> ids = fuelle_spaltenauswahl(dialog, auswertung);
    if (!dialog.zeige_modal()) return false;
    uebernimm_spaltenauswahl(auswertung, dialog.gib_auswahl(), ids);
    return true;
}
