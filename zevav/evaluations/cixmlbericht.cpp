#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/evaluations/mailtext_variablen.h"

#include "evaluations/cgbrowser.h"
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
    const QString xml_datei = browser->gib_dateipfad(CQString(name), false, QStringLiteral(".xml"));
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
        melde(CQString(tr("Fehler beim Export in %1").arg(browser->gib_ausgabeverzeichnis())));
        return false;
    }
    browser->setze_druckname(fbearbeiter);
    browser->setze_betreff(gib_mailbetreff(stoerung));
    QStringList mailzeilen = (mailtext.isEmpty() ? lese_support_datei(QStringLiteral("mailbody.txt"), true, true)
                                                 : QString(mailtext))
                                 .split(QLatin1Char('\n'));
    if (gib_mailzeilen_ersetzung())
        for (QString& zeile : mailzeilen)
            if (!zeile.isEmpty()) zeile = gib_mailzeilen_ersetzung()(*stoerung, CQString(zeile));
    browser->setze_mailtext(CQString(mailzeilen.join(QLatin1Char('\n'))));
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
