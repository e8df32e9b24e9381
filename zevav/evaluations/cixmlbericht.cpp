#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/evaluations/mailtext_variablen.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cgmail.h"
#include "zevav/evaluations/mailtext_variablen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerung_xmltext.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QAbstractMessageHandler>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlQuery>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QDesktopServices>
#include <QUrlQuery>

namespace {

FMailOeffner& mail_oeffner()
{
    static FMailOeffner oeffner;
    return oeffner;
}

// The file of the report beside its page file in the working directory.
QString gib_berichtsdatei(const QString& name, const QString& endung)
{
    QString basis = name.isEmpty() ? QStringLiteral("browser") : name;
    for (QChar& z : basis)
        if (!z.isLetterOrNumber() && z != QLatin1Char('-') && z != QLatin1Char('_') && z != QLatin1Char(' '))
            z = QLatin1Char('_');
    return gib_arbeitsverzeichnis_dir().absoluteFilePath(QLatin1Char('.') + basis + endung);
}

}  // namespace

FMailOeffner setze_mail_oeffner(FMailOeffner oeffner)
{
    FMailOeffner alt = std::move(mail_oeffner());
    mail_oeffner() = std::move(oeffner);
    return alt;
}

bool uebergib_mailadresse(const QUrl& adresse)
{
    return mail_oeffner() ? mail_oeffner()(adresse) : QDesktopServices::openUrl(adresse);
}

namespace {

const char* const AUTOMATISCHE_AKTION = "automatische_aktion";

// Collects the transformation's errors.
class CXslMeldungen : public QAbstractMessageHandler {
public:
    QString text;

protected:
    void handleMessage(QtMsgType typ, const QString& beschreibung, const QUrl& quelle,
                       const QSourceLocation& ort) override
    {
        Q_UNUSED(quelle);
        if (typ == QtDebugMsg || typ == QtWarningMsg) return;
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QStringLiteral("%1 (%2:%3)").arg(beschreibung).arg(ort.line()).arg(ort.column());
    }
};

void melde(const CQString& text)
{
    CQCat::gib_instanz()->error(text);
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text);
}

}  // namespace

CIXmlBericht::CIXmlBericht(QWidget* eltern, const CQString& name, bool) : feltern(eltern), fname(name)
{
    if (!name.isEmpty()) setObjectName(name);
    if (gib_ovmisc_kundenversion() == 3) fbearbeiter = gib_text_einstellung("/Orvesta/Abteilungsbezeichnung");
}

CIXmlBericht::~CIXmlBericht() = default;

CQString CIXmlBericht::gib_mailbetreff(CStoerung* stoerung)
{
    const CQString spannung =
        stoerung ? CQString(QString(gib_spannung_text_kv(stoerung->schluessel().spgruppe)).trimmed())
                 : CQString("UNBEKANNT");
    if (gib_ovmisc_kundenversion() == 2) {
        const CQString nummer = stoerung ? stoerung->gib_o() : CQString();
        const CQString fehlerart =
            stoerung ? xml_katalogtext("Fehlerart", CQString(stoerung->gib_fehlerart_code())) : CQString();
        return CQString(tr("Bericht zur Störung %1 (Fehlerart %2, Netz %3)")
                            .arg(nummer, 0, QLatin1Char(' '))
                            .arg(fehlerart, 0, QLatin1Char(' '))
                            .arg(spannung, 0, QLatin1Char(' ')));
    }
    CQString nummer;
    if (stoerung) {
        nummer = stoerung->gib_o();
        if (gib_kundenversion() == 33 && !stoerung->gib_kokrs_nr().isEmpty())
            nummer = CQString(QString(nummer) + QLatin1Char('_') + QString(stoerung->gib_kokrs_nr()));
    }
    return CQString(tr("Bericht zur Störung %1 (Netz %2)")
                        .arg(nummer, 0, QLatin1Char(' '))
                        .arg(spannung, 0, QLatin1Char(' ')));
}

QString CIXmlBericht::transformiere(const QString& xml_datei, const QString& xsl_datei,
                                    const CBerichtParameter& parameter, QString& fehler)
{
    fehler.clear();
    QFile xml(xml_datei);
    if (!xml.open(QIODevice::ReadOnly)) {
        fehler = tr("Konnte XML-Bericht '%1' nicht generieren.").arg(xml_datei);
        return QString();
    }
    CXslMeldungen meldungen;
    QXmlQuery abfrage(QXmlQuery::XSLT20);
    abfrage.setMessageHandler(&meldungen);
    if (!abfrage.setFocus(&xml)) {
        fehler = tr("Konnte XML-Bericht '%1' nicht generieren.").arg(xml_datei) + QLatin1Char('\n') + meldungen.text;
        return QString();
    }
    // A null text would break the query: bind it as an empty one.
    for (const auto& p : parameter)
        abfrage.bindVariable(QString(p.first), QVariant(p.second.isNull() ? QStringLiteral("") : QString(p.second)));
    abfrage.setQuery(QUrl::fromLocalFile(xsl_datei));
    QString html;
    if (!abfrage.isValid() || !abfrage.evaluateTo(&html)) {
        fehler = tr("Konnte XSL-Vorlage '%1' nicht generieren.").arg(xsl_datei) + QLatin1Char('\n') + meldungen.text;
        return QString();
    }
    return html;
}

bool CIXmlBericht::erzeuge_stoerungsbericht(CStoerung* stoerung, const CBerichtParameter& parameter,
                                            const CQString& xsl, const CQString& mailtext, const CQString& titel)
{
    if (!stoerung) return false;
    const QString vorlage = suche_support_datei(xsl.isEmpty() ? QStringLiteral("stoerung.xsl") : QString(xsl), true, true);
    if (vorlage.isEmpty()) {
        melde(CQString(tr("Konnte XSL-Vorlage '%1' nicht generieren.").arg(QString(xsl))));
        return false;
    }
    const CQString fenstertitel = titel.isEmpty() ? CQString(tr("Störungsbericht")) : titel;
    const QString name = fname.isEmpty() ? QStringLiteral("xmlbericht") : QString(fname);

    auto* fenster = new CGBrowserDiag(feltern, CQString(name));
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    CGBrowser* browser = fenster->gib_browser();
    const QString xml_datei = gib_berichtsdatei(name, QStringLiteral(".xml"));
    try {
        // The report writes the fault in the own form (with the customer
        // elements), not in the FNN exchange form.
        stoerung->exportiere_stoerung_xml(CQString(xml_datei), CQString(QFileInfo(vorlage).fileName()), true);
    } catch (CFehlerBasis& f) {
        f.melde(false);
        delete fenster;
        melde(CQString(tr("Konnte XML-Bericht '%1' nicht generieren.").arg(xml_datei)));
        return false;
    }

    CBerichtParameter xsl_parameter = parameter;
    xsl_parameter.emplace(CQString("titel"), fenstertitel);
    xsl_parameter.emplace(CQString("bearbeiter"), fbearbeiter);
    QString fehler;
    const QString html = transformiere(xml_datei, vorlage, xsl_parameter, fehler);
    if (!fehler.isEmpty()) {
        delete fenster;
        melde(CQString(fehler));
        return false;
    }
    if (!browser->schreibe_ausgabedatei(html, CQString(name))) {
        delete fenster;
        melde(CQString(tr("Fehler beim Export in %1").arg(QString(browser->gib_arbeitsverzeichnis_pfad()))));
        return false;
    }
    browser->setze_kopfzelle(fbearbeiter);
    browser->setze_betreff(gib_mailbetreff(stoerung));
    // The mail's body comes from its title now (mailtext unused).
    Q_UNUSED(mailtext);
    browser->setze_titel(fenstertitel);
    fenster->setWindowTitle(fenstertitel);
    ffenster = fenster;
    fenster->show();
    const auto aktion = parameter.find(CQString(AUTOMATISCHE_AKTION));
    if (aktion != parameter.end() && aktion->second == CQString("senden_an")) browser->sende_mail();
    return true;
}

bool CIXmlBericht::erzeuge_arbeitsnachweis(CStoerung* stoerung, const CQString& xsl, const CQString& titel)
{
    return erzeuge_stoerungsbericht(stoerung, CBerichtParameter(), xsl, CQString(), titel);
}

bool CIXmlBericht::erzeuge_netzbericht(const CNetzZeiger& netz)
{
    const auto voll = std::dynamic_pointer_cast<CGGDatensatz>(netz);
    if (!voll) return false;
    static const QString XSL = QStringLiteral("netz.xsl");
    const QString vorlage = suche_support_datei(XSL, true, true);
    if (vorlage.isEmpty()) {
        melde(CQString(tr("Konnte XSL-Vorlage '%1' nicht generieren.").arg(XSL, 0, QLatin1Char(' '))));
        return false;
    }
    const CQString titel(tr("Bericht zum Netz %1").arg(QString(voll->gib_text(0, false)), 0, QLatin1Char(' ')));
    const CQString name("netzbericht");

    auto* fenster = new CGBrowserDiag(feltern, fname.isEmpty() ? name : fname);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    CGBrowser* browser = fenster->gib_browser();
    const QString xml_datei = gib_berichtsdatei(name, QStringLiteral(".xml"));
    bool geschrieben = false;
    try {
        CGGDatensaetze sammlung;
        geschrieben = sammlung.exportiere_netz_xml(voll, CQString(xml_datei), CQString(QFileInfo(vorlage).fileName()), true);
    } catch (CFehlerBasis& f) {
        f.melde(false);
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Export in %1").arg(xml_datei, 0, QLatin1Char(' '))));
    }
    if (!geschrieben) {
        delete fenster;
        melde(CQString(tr("Konnte XML-Bericht '%1' nicht generieren.").arg(xml_datei, 0, QLatin1Char(' '))));
        return false;
    }

    CBerichtParameter parameter;
    parameter.emplace(CQString("titel"), titel);
    parameter.emplace(CQString("bearbeiter"), fbearbeiter);
    QString fehler;
    const QString html = transformiere(xml_datei, vorlage, parameter, fehler);
    if (!fehler.isEmpty()) {
        delete fenster;
        melde(CQString(fehler));
        return false;
    }
    if (!browser->schreibe_ausgabedatei(html, name)) {
        delete fenster;
        melde(CQString(tr("Fehler beim Export in %1").arg(QString(browser->gib_arbeitsverzeichnis_pfad()))));
        return false;
    }
    browser->setze_kopfzelle(fbearbeiter);
    browser->setze_betreff(fname.isEmpty() ? titel : fname);
    browser->setze_titel(titel);
    fenster->setWindowTitle(tr("Netzbericht"));
    ffenster = fenster;
    fenster->show();
    return true;
}

namespace {

// A header value or address with a line break could add headers of its own.
bool hat_zeilenumbruch(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

bool ist_schema_a(CStoerung* stoerung)
{
    const auto netz = stoerung ? stoerung->gib_ggdatensatz() : nullptr;
    return !netz || netz->ist_schema_a();
}

}  // namespace

int CIXmlBericht::gib_mailmodus(const CQString& aktion)
{
    if (aktion == CQString("smtp_beginn")) return 11;
    if (aktion == CQString("smtp_ende")) return 12;
    if (aktion == CQString("smtp_beginn_ext")) return 13;
    if (aktion == CQString("smtp_ende_ext")) return 14;
    return 0;
}

QString CIXmlBericht::erzeuge_mailtext(CStoerung* stoerung, const QStringList& zeilen, QString& betreff)
{
    static const QString BETREFF = QStringLiteral("$BETREFF[");
    const bool schema_a = ist_schema_a(stoerung);
    const FMailzeileErsetzen& ersetzen = gib_mailzeilen_ersetzung();
    QString text;
    bool nehmen = true;
    for (QString zeile : zeilen) {
        if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
        if (zeile.startsWith(QStringLiteral("//"))) {
            const QString anweisung = zeile.mid(2).trimmed();
            if (anweisung == QStringLiteral("IFSCHEMA_A")) nehmen = schema_a;
            else if (anweisung == QStringLiteral("IFSCHEMA_B")) nehmen = !schema_a;
            else if (anweisung == QStringLiteral("ENDIF")) nehmen = true;
            continue;
        }
        if (!nehmen) continue;
        if (zeile.isEmpty()) {
            text += QLatin1Char('\n');
            continue;
        }
        if (zeile.contains(BETREFF)) {
            const int ende = zeile.lastIndexOf(QLatin1Char(']'));
            if (ende >= 0) zeile = zeile.left(ende + 1);
        }
        if (ersetzen && stoerung) zeile = ersetzen(*stoerung, CQString(zeile));
        text += zeile;
    }
    betreff.clear();
    const int anfang = text.indexOf(BETREFF);
    if (anfang >= 0) {
        const int ende = text.indexOf(QLatin1Char(']'), anfang + BETREFF.size());
        const int bis = ende >= 0 ? ende + 1 : text.size();
        betreff = text.mid(anfang + BETREFF.size(), bis - anfang - BETREFF.size() - (ende >= 0 ? 1 : 0));
        text.remove(anfang, bis - anfang);
    }
    text.remove(QStringLiteral("&nbsp;"));
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    const std::pair<const char*, const char*> entitaeten[] = {
        {"&auml;", "ä"}, {"&Auml;", "Ä"}, {"&ouml;", "ö"}, {"&Ouml;", "Ö"}, {"&uuml;", "ü"},
        {"&Uuml;", "Ü"}, {"&szlig;", "ß"}, {"&quot;", "\""}, {"&gt;", ">"}, {"&lt;", "<"}};
    for (const auto& e : entitaeten) {
        text.replace(QString::fromUtf8(e.first), QString::fromUtf8(e.second));
        betreff.replace(QString::fromUtf8(e.first), QString::fromUtf8(e.second));
    }
    return text;
}

void CIXmlBericht::melde_sendestatus(const CQString& text)
{
    if (fmailstoerung && gib_kundenversion() == 24) fmailstoerung->sendestatus_melden(text, fmailmodus);
}

bool CIXmlBericht::sende_stoerungsmail(CStoerung* stoerung, const CBerichtParameter& aktionen, const CQString& xsl,
                                       const CQString& mailtext, const CQString& titel)
{
    if (!stoerung) return false;
    auto wert = [&aktionen](const char* schluessel) {
        const auto it = aktionen.find(CQString(schluessel));
        return it == aktionen.end() ? CQString() : it->second;
    };
    const CQString vorlage = wert("huvanto_aktion");
    const int modus = gib_mailmodus(wert(AUTOMATISCHE_AKTION));
    const QString vorlagenname = vorlage.isEmpty() ? QStringLiteral("mailbody.txt") : QString(vorlage);
    QString betreff;
    QString text = mailtext;
    const bool gelesen = !suche_support_datei(vorlagenname, true, true).isEmpty();
    if (gelesen && text.isEmpty())
        text = erzeuge_mailtext(stoerung, lese_support_datei(vorlagenname, true, true).split(QLatin1Char('\n')),
                                betreff);
    if (betreff.isEmpty()) betreff = gib_mailbetreff(stoerung);
    if (vorlage.isEmpty()) {
        // No notice: the report with the mail text.
        CBerichtParameter parameter = aktionen;
        parameter[CQString(AUTOMATISCHE_AKTION)] = CQString("senden_an");
        return erzeuge_stoerungsbericht(stoerung, parameter, xsl.isEmpty() ? CQString("stoerung.xsl") : xsl,
                                        CQString(text), titel);
    }

    fmailstoerung = stoerung;
    fmailmodus = modus;
    fende_gemeldet = false;
    melde_sendestatus(CQString(tr("Start Mailversand fehlgeschlagen")));
    if (!gelesen) {
        CQCat::gib_instanz()->error(CQString(tr("Mailvorlage '%1' nicht gefunden").arg(vorlagenname)));
        return false;
    }
    QStringList empfaenger;
    for (const QString& teil : QString(gib_text_einstellung("/Privat/MapiToPresse")).split(QRegularExpression(QStringLiteral("[;,]"))))
        if (!teil.trimmed().isEmpty()) empfaenger << teil.trimmed();
    bool sicher = !hat_zeilenumbruch(betreff);
    for (const QString& adresse : empfaenger)
        if (hat_zeilenumbruch(adresse) || adresse.contains(QLatin1Char('?')) || adresse.contains(QLatin1Char('&')))
            sicher = false;
    if (!sicher) {
        CQCat::gib_instanz()->error(CQString(tr("Mailversand abgelehnt: Empfänger oder Betreff ungültig")));
        return false;
    }
    if (!CGMail::pruefe_mailversand(false)) return false;
    QUrlQuery anfrage;
    anfrage.addQueryItem(QStringLiteral("subject"), QString(betreff).replace(QLatin1Char('%'), QStringLiteral("%25")));
    anfrage.addQueryItem(QStringLiteral("body"), QString(text).replace(QLatin1Char('%'), QStringLiteral("%25")));
    QUrl adresse(QStringLiteral("mailto:"));
    adresse.setPath(empfaenger.join(QLatin1Char(',')));
    adresse.setQuery(anfrage);
    const bool ok = uebergib_mailadresse(adresse);
    // The end arrives through the event loop, as from a mail program.
    QMetaObject::invokeMethod(this, "mail_beendet", Qt::QueuedConnection, Q_ARG(bool, !ok));
    if (!fende_gemeldet) melde_sendestatus(CQString(tr("Mailversand gestartet")));
    return ok;
}

void CIXmlBericht::mail_beendet(bool fehler)
{
    fende_gemeldet = true;
    melde_sendestatus(fehler ? CQString(tr("- fehlgeschlagen -"))
                             : CQString(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)));
}
