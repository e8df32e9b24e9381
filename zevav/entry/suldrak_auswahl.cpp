#include "zevav/entry/suldrak_auswahl.h"
#include "zevav/entry/erfassung_intern.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/app/einstellungen_nls.h"
#include "zevav/db/cidatabase.h"
#include "zevav/entry/stationsfelder.h"
#include "zevav/model/cstoerung.h"

#include <QDebug>
#include <QLineEdit>

namespace {

using erfassung::tr_form;

struct SModus {
    const char* fehler;
    const char* tabelle;
};

const SModus MODI[] = {
    {QT_TRANSLATE_NOOP("CStoerungserfassungWidgetImpl",
                       "Fehler beim Zugriff auf Umspannwerk (SULDRAK_abzweige)"),
     "SULDRAK_abzweige"},
    {QT_TRANSLATE_NOOP("CStoerungserfassungWidgetImpl",
                       "Fehler beim Zugriff auf Leitungsdaten (SULDRAK_leitungen)"),
     "SULDRAK_leitungen"},
    {QT_TRANSLATE_NOOP("CStoerungserfassungWidgetImpl",
                       "Fehler beim Zugriff auf Umspannwerk/Abzweige (1.Teil) (SULDRAK_abzweige)"),
     "SULDRAK_abzweige"},
    {QT_TRANSLATE_NOOP("CStoerungserfassungWidgetImpl",
                       "Fehler beim Zugriff auf Umspannwerk/Abzweige (2.Teil) (SULDRAK_abzweige)"),
     "SULDRAK_abzweige"},
    {QT_TRANSLATE_NOOP("CStoerungserfassungWidgetImpl",
                       "Fehler beim Zugriff auf Trafostationsdaten (SULDRAK_trafostation)"),
     "SULDRAK_trafostation"},
};

void leere_liste(SSuldrakListen& listen, int modus)
{
    switch (modus) {
    case 0: listen.stationen.clear(); break;
    case 1: listen.leitungen.clear(); break;
    case 2: listen.stationsmenge.clear(); break;
    case 3: listen.abzweige.clear(); break;
    case 4: listen.trafostationen.clear(); break;
    default: break;
    }
}

// Statement of the mode on the table; the text is bound where it is used.
CQString anweisung(int modus, const QString& tabelle, const CQString& text, const CCDataBase& nls,
                   CSqlFelder& werte)
{
    switch (modus) {
    case 0:
    case 2: return CQString(QStringLiteral("SELECT uw_name FROM %1;").arg(tabelle));
    case 1: return CQString(QStringLiteral("SELECT kennung,name FROM %1;").arg(tabelle));
    case 3:
        werte.binde(QString(text));
        return CQString(QStringLiteral("SELECT abzweig_name FROM %1 WHERE (uw_name=?);").arg(tabelle));
    default:
        if (text.isEmpty())
            return CQString(QStringLiteral("SELECT kennung,name FROM %1;").arg(tabelle));
        werte.binde(QString(text));
        return CQString(QStringLiteral("SELECT kennung,name FROM %1 WHERE (%2(kennung,1,%3)=?);")
                            .arg(tabelle, QString(nls.gib_substr_funktion()))
                            .arg(text.size()));
    }
}

void debug_schluessel(const QString& schluessel) { qDebug().noquote() << QStringLiteral("Selected : key:%1").arg(schluessel); }

void debug_schluessel_name(const QString& schluessel, const QString& name)
{
    qDebug().noquote() << QStringLiteral("Selected : key:%1: lang:%2:").arg(schluessel, name);
}

QList<QStringList> paarzeilen(const QList<QPair<QString, QString>>& liste)
{
    QList<QStringList> zeilen;
    for (const auto& paar : liste) zeilen << QStringList{paar.first, paar.second};
    return zeilen;
}

}  // namespace

SSuldrakListen& gib_suldrak_listen()
{
    static SSuldrakListen listen;
    return listen;
}

CQString pruefe_tabellenvorsilbe(const QString& vorsilbe, const QString& tabelle)
{
    const QStringList teile = (vorsilbe + tabelle).split(QLatin1Char('.'));
    for (const QString& teil : teile)
        if (!ist_sql_name(teil))
            return CQString(tr_form("Schemaname '%1' (/NLS_Database/DB-Schemaname) ist ungültig: "
                                    "erlaubt sind Namen aus Buchstaben, Ziffern und '_', "
                                    "jeweils mit '.' abgeschlossen.")
                                .arg(vorsilbe));
    return CQString();
}

CQString lese_zus_daten_suldrak(int modus, const CQString& text)
{
    if (modus < 0 || modus > 4) return CQString();
    setze_wartecursor(true);
    SSuldrakListen& listen = gib_suldrak_listen();
    leere_liste(listen, modus);
    const SModus& m = MODI[modus];

    CCDataBase* nls = gib_nls_datenbank();
    if (!nls) {
        setze_wartecursor(false);
        return CQString(tr_form("Funktion 'Datenübernahme von NLS' nur verfügbar, wenn Datenbank "
                                "vorhanden ist."));
    }
    const QString vorsilbe = QString(gib_text_einstellung("/NLS_Database/DB-Schemaname"));
    const CQString ungueltig = pruefe_tabellenvorsilbe(vorsilbe, QLatin1String(m.tabelle));
    if (!ungueltig.isEmpty()) {
        setze_wartecursor(false);
        return ungueltig;
    }

    CSqlFelder werte;
    const CQString sql = anweisung(modus, vorsilbe + QLatin1String(m.tabelle), text, *nls, werte);
    CSqlAbfrage abfrage(sql, werte, nls, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, stoerungserfassung_klasse(),
                                     CQString("lese_zus_daten_suldrak"), CQString("SULDRAK"));
        setze_wartecursor(false);
        return CQString(tr_form(m.fehler));
    }
    const bool paare = modus == 1 || modus == 4;
    std::set<QString> namen;
    while (abfrage.next()) {
        nls->protokolliere_sql_zeile(abfrage, paare ? 2 : 1, false);
        const QString spalte0 = QString(nls->gib_text(abfrage.value(0)));
        switch (modus) {
        case 1: listen.leitungen << qMakePair(spalte0, QString(nls->gib_text(abfrage.value(1)))); break;
        case 4:
            listen.trafostationen << qMakePair(spalte0, QString(nls->gib_text(abfrage.value(1))));
            break;
        case 3: listen.abzweige << spalte0; break;
        case 2: listen.stationsmenge.insert(spalte0); break;
        default: namen.insert(spalte0); break;
        }
    }
    for (const QString& name : namen) listen.stationen << qMakePair(name, name);
    setze_wartecursor(false);
    return CQString();
}

void suldrak_uw_waehlen(CStoerung& stoerung, const SStationsfelder& felder)
{
    SSuldrakListen& listen = gib_suldrak_listen();
    if (listen.stationen.isEmpty()) melde_lesefehler(lese_zus_daten_suldrak(0, CQString()));
    const QString uw = feldtext(felder.UW);
    SAuswahlliste liste{tr_form("Umspannwerke"), {tr_form("Umspannwerk")}, {}, {}, false};
    for (const auto& paar : listen.stationen) liste.zeilen << QStringList{paar.first};
    liste.vorgewaehlt = [&uw](const QStringList& zeile) { return zeile.at(0) == uw; };
    const auto wahl = waehle_aus_liste(felder.form, liste);
    if (!wahl) return;
    const QString name = wahl->at(0);
    debug_schluessel(name);
    stoerung.setze_suldrakkeyuw(CQString());
    stoerung.setze_suldrakuw(CQString(name));
    stoerung.setze_morbrinkeyleitung(CQString());
    stoerung.setze_morbrinleitung(CQString());
    setze_felder(felder, {{felder.UW, name}, {felder.keyleitung, QString()}, {felder.leitung, QString()}});
}

void suldrak_trafostation_waehlen(CStoerung& stoerung, const SStationsfelder& felder)
{
    const QString filter = feldtext(felder.keyUW).simplified();
    melde_lesefehler(lese_zus_daten_suldrak(4, CQString(filter)));
    const QString uw = feldtext(felder.UW);
    const QString keyuw = feldtext(felder.keyUW);
    SAuswahlliste liste{tr_form("Trafostationen"),
                        {tr_form("Kennung\nTrafostation"), tr_form("Name Trafostation")},
                        paarzeilen(gib_suldrak_listen().trafostationen),
                        [&](const QStringList& z) { return z.at(1) == uw || z.at(0) == keyuw; },
                        false};
    const auto wahl = waehle_aus_liste(felder.form, liste);
    if (!wahl) return;
    debug_schluessel_name(wahl->at(0), wahl->at(1));
    stoerung.setze_suldrakkeyuw(CQString(wahl->at(0)));
    stoerung.setze_suldrakuw(CQString(wahl->at(1)));
    setze_felder(felder, {{felder.UW, wahl->at(1)}, {felder.keyUW, wahl->at(0)}});
}

void suldrak_leitung_waehlen(CStoerung& stoerung, const SStationsfelder& felder)
{
    if (stoerung.gib_suldrakuw().isEmpty()) return;
    melde_lesefehler(lese_zus_daten_suldrak(1, stoerung.gib_suldrakuw()));
    const QString leitung = feldtext(felder.leitung);
    const QString keyleitung = feldtext(felder.keyleitung);
    SAuswahlliste liste{tr_form("Leitungsdaten"),
                        {tr_form("Kennung Leitung"), tr_form("Name Leitung")},
                        paarzeilen(gib_suldrak_listen().leitungen),
                        [&](const QStringList& z) { return z.at(1) == leitung || z.at(0) == keyleitung; },
                        false};
    const auto wahl = waehle_aus_liste(felder.form, liste);
    if (!wahl) return;
    debug_schluessel_name(wahl->at(0), wahl->at(1));
    stoerung.setze_morbrinkeyleitung(CQString(wahl->at(0)));
    stoerung.setze_morbrinleitung(CQString(wahl->at(1)));
    setze_felder(felder, {{felder.leitung, wahl->at(1)}, {felder.keyleitung, wahl->at(0)}});
}

void suldrak_uwabzw_waehlen(CStoerung& stoerung, const SStationsfelder& felder)
{
    SSuldrakListen& listen = gib_suldrak_listen();
    if (listen.stationsmenge.empty()) melde_lesefehler(lese_zus_daten_suldrak(2, CQString()));
    const QString uw = feldtext(felder.UW);
    SAuswahlliste liste{tr_form("Umspannwerke"), {tr_form("Umspannwerke")}, {}, {}, false};
    for (const QString& name : listen.stationsmenge) liste.zeilen << QStringList{name};
    liste.vorgewaehlt = [&uw](const QStringList& zeile) { return zeile.at(0) == uw; };
    const auto wahl = waehle_aus_liste(felder.form, liste);
    if (!wahl) return;
    const QString name = wahl->at(0);
    debug_schluessel(name);
    stoerung.setze_suldrakuw(CQString(name));
    stoerung.setze_morbrinkeyleitung(CQString());
    stoerung.setze_morbrinleitung(CQString());
    setze_felder(felder, {{felder.UW, name}, {felder.keyleitung, QString()}, {felder.leitung, QString()}});
}

void suldrak_abzweig_waehlen(CStoerung& stoerung, const SStationsfelder& felder)
{
    if (stoerung.gib_suldrakuw().isEmpty()) return;
    melde_lesefehler(lese_zus_daten_suldrak(3, stoerung.gib_suldrakuw()));
    const QString leitung = feldtext(felder.leitung);
    SAuswahlliste liste{tr_form("Abzweige"), {tr_form("Name Abzweig")},
                        einzelzeilen(gib_suldrak_listen().abzweige),
                        [&leitung](const QStringList& z) { return z.at(0) == leitung; }, false};
    const auto wahl = waehle_aus_liste(felder.form, liste);
    if (!wahl) return;
    debug_schluessel(wahl->at(0));
    stoerung.setze_morbrinleitung(CQString(wahl->at(0)));
    setze_felder(felder, {{felder.leitung, wahl->at(0)}});
}
