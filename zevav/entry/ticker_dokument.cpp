#include "zevav/entry/ticker_dokument.h"

#include "zevav/db/cidatabase.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QBuffer>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include <set>

namespace {

const QString ITEM = QStringLiteral("<item>");
constexpr double NICHT_GESETZT = 99999999.0;

bool ist_gesetzt(double wert)
{
    return wert != NICHT_GESETZT;
}

}  // namespace

CQString als_itemliste(const QString& text)
{
    QString ergebnis = text;
    ergebnis.replace(QStringLiteral("\n\r"), ITEM);
    ergebnis.replace(QStringLiteral("\r\n"), ITEM);
    ergebnis.replace(QStringLiteral("\n"), ITEM);
    if (!ergebnis.contains(ITEM)) ergebnis += ITEM;
    return CQString(ergebnis);
}

QByteArray schreibe_ticker_xml(const CTickerTags& tags, bool mit_vorlage)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&puffer);
    w.setAutoFormatting(true);
    w.setCodec("UTF-8");
    w.writeStartDocument(QStringLiteral("1.0"));
    if (mit_vorlage)
        w.writeProcessingInstruction(QStringLiteral("xml-stylesheet"),
                                     QStringLiteral("type=\"text/xsl\" href=\"./tickerbericht.xsl\""));
    w.writeStartElement(QStringLiteral("VDN-Daten"));
    w.writeTextElement(QStringLiteral("Version"), QStringLiteral("VDN-2006-01-"));
    w.writeStartElement(QStringLiteral("Stoerungsdaten"));
    for (const auto& [name, wert] : tags) {
        w.writeStartElement(name);
        if (!wert.contains(ITEM)) {
            w.writeCharacters(wert);
        } else {
            QStringList teile = wert.split(ITEM);
            if (teile.size() > 1 && teile.last().isEmpty()) teile.removeLast();
            for (const QString& teil : teile) w.writeTextElement(QStringLiteral("item"), teil);
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return daten;
}

QString gib_ticker_dateiname(const QString& titel)
{
    QString name = titel;
    name.remove(QLatin1Char('/'));
    name.remove(QLatin1Char('\\'));
    // Removing one ".." may join two dots into a new one.
    while (name.contains(QStringLiteral(".."))) name.remove(QStringLiteral(".."));
    // A trailing dot would form ".." with the ending.
    while (name.trimmed().endsWith(QLatin1Char('.'))) name = name.trimmed().chopped(1);
    name = name.trimmed();
    if (name.isEmpty()) return QString();
    return name + QStringLiteral(".html");
}

QString gib_ticker_pfad(const QDir& verzeichnis, const QString& titel)
{
    const QString name = gib_ticker_dateiname(titel);
    if (name.isEmpty()) return QString();
    const QString pfad = verzeichnis.absoluteFilePath(name);
    if (QFileInfo(pfad).absolutePath() != QFileInfo(verzeichnis.absolutePath()).absoluteFilePath()) return QString();
    return pfad;
}

bool ist_dulvem_alarm(double leistung, double dauer, double schwelle_leistung, double schwelle_dauer)
{
    if (!ist_gesetzt(leistung) || !ist_gesetzt(dauer)) return false;
    return leistung > schwelle_leistung && dauer > schwelle_dauer;
}

double gib_leistung_mw(int spannungsgruppe, double strom)
{
    if (!ist_gesetzt(strom)) return NICHT_GESETZT;
    double spannung = 0;
    if (spannungsgruppe == E_SPG_10KV)
        spannung = 10.3;
    else if (spannungsgruppe == E_SPG_20KV)
        spannung = 20.5;
    else
        spannung = gib_nennspannung_kv(static_cast<ESpannungsgruppe>(spannungsgruppe));
    if (spannung <= 0) return NICHT_GESETZT;
    return 1.73205 * strom * spannung * 0.001;
}

SDulvemAlarm gib_dulvem_vu_alarm(double& leistung, double& dauer)
{
    SDulvemAlarm ergebnis;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return ergebnis;
    setze_wartecursor(true);
    // Oracle names the text column "text".
    const CQString sql(db->gib_typ() == 3 ? "SELECT leistung, dauer, text FROM dulvem_alarmmeldung"
                                          : "SELECT leistung, dauer, meldung FROM dulvem_alarmmeldung;");
    CSqlAbfrage abfrage(sql, db);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, cidatabase_klasse(), CQString("gib_dulvem_vu_alarm"),
                                     CQString("dulvem_alarmmeldung"));
        setze_wartecursor(false);
        return ergebnis;
    }
    QString text;
    double l = leistung;
    double d = dauer;
    int n = 0;
    while (abfrage.next()) {
        ++n;
        CQCat::gib_instanz()->debug(CQString(QStringLiteral("dulvem_alarmmeldung %1: %2 %3")
                                                 .arg(n)
                                                 .arg(abfrage.value(0).toString(), abfrage.value(1).toString())));
        const QString zeile = QString(CIDataBase::gib_sql_string(abfrage.value(2))).trimmed();
        text = n == 1 ? zeile : text + QLatin1Char('\n') + zeile;
        if (n == 1) {
            l = CIDataBase::gib_sql_double_roh(abfrage.value(0));
            d = CIDataBase::gib_sql_double_roh(abfrage.value(1));
        }
    }
    leistung = l;
    dauer = d;
    text.replace(QStringLiteral("%1"), QString::number(leistung, 'g', 6));
    text.replace(QStringLiteral("%2"), QString::number(dauer, 'g', 6));
    ergebnis.text = CQString(text);
    ergebnis.ok = true;
    setze_wartecursor(false);
    return ergebnis;
}

bool ist_dulvem_netz(const CQString& leitung)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    setze_wartecursor(true);
    const CQString sql("SELECT leitung FROM droenmel_ltg WHERE leitung = ? AND EVU_nr = ?;");
    CSqlFelder werte;
    werte.binde(QVariant(QString(leitung)));
    werte.binde(QVariant(7332));
    CSqlAbfrage abfrage(sql, werte, db);
    bool gefunden = false;
    if (!abfrage.isActive())
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, cidatabase_klasse(), CQString("ist_dulvem_netz"),
                                     CQString("droenmel_ltg"));
    else
        gefunden = abfrage.next();
    setze_wartecursor(false);
    return gefunden;
}

bool ist_dulvem_stoerung(const CStoerung& stoerung)
{
    if (!stoerung.ist_hochspannung()) return false;
    if (stoerung.schluessel().evunummer == CQString("7332")) return true;
    for (const CVDNFehlerort* fe : stoerung.gib_fehlerorte()) {
        if (!fe) continue;
        for (const CQString& name : {fe->gib_uwsw_name(), fe->gib_zwischenstat()})
            if (!name.isEmpty() && ist_dulvem_netz(name)) return true;
    }
    return false;
}

CQString gib_orte_text(const CStoerung& stoerung)
{
    std::set<QString> orte;
    for (const CVersorgungsstufen* vu : stoerung.gib_versorgungsstufen()) {
        if (!vu) continue;
        const QString text = vu->gib_sttext();
        const int doppelpunkt = text.indexOf(QLatin1Char(':'), 4);
        const QString ort = doppelpunkt >= 4 ? text.left(doppelpunkt - 3) : text.left(19);
        orte.insert(ort.trimmed());
    }
    QStringList liste(orte.begin(), orte.end());
    return CQString(liste.join(QStringLiteral(", ")));
}

QString suche_webscript()
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("webscript.bat");
#else
    const QString name = QStringLiteral("webscript");
#endif
    const QFileInfo skript(gib_support_dir(false).absoluteFilePath(name));
    return skript.isFile() ? skript.absoluteFilePath() : QString();
}

SBefehl gib_webscript_befehl(const QString& skript, const QDir& verzeichnis)
{
    SBefehl befehl;
#ifdef Q_OS_WIN
    QString pfad = verzeichnis.path();
    pfad.replace(QLatin1Char('/'), QLatin1Char('\\'));
    befehl.programm = QStringLiteral("cmd.exe");
    befehl.argumente << QStringLiteral("/C") << skript << pfad;
#else
    befehl.programm = skript;
    befehl.argumente << verzeichnis.path();
#endif
    return befehl;
}
