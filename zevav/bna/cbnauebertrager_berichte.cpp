// Reports of a combination: the transferred data, the converted data, the
// regulator's check report and the web service's certificate.
#include "zevav/bna/cbnauebertrager.h"

#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/bna_transaktionsdateien.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/certificateinfo.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dateihilfen.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>
#include <QUrl>
#include <QXmlStreamWriter>

namespace {

QString tr_bna(const char* text) { return QCoreApplication::translate("CBNANeuKonvert", text); }

// "<name>wert</name>" with the value escaped.
QString xml_element(const QString& name, const QString& wert)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeTextElement(name, wert);
    return text;
}

}  // namespace

void CBNAUebertrager::zeige_xml_bericht(QPointer<CGXmlBericht>& platz, const QString& titel, const QString& xml_endung,
                                        const QString& html_endung)
{
    const CQString xml = gib_kombinationsdatei(CQString(xml_endung));
    const CQString html = gib_kombinationsdatei(CQString(html_endung));
    if (xml.isEmpty() || html.isEmpty()) return;
    const QString xsl = suche_support_datei(QStringLiteral("bna_sender.xsl"), true, true);
    delete platz.data();
    platz = new CGXmlBericht(feltern, CQString(titel));
    platz->setze_ausgabeverzeichnis(gib_bna_ausgabeordner());
    platz->setze_htmldatei(html);
    platz->zeige_bericht(CQString(xsl), xml, false);
}

void CBNAUebertrager::ButtonDaten_slot()
{
    zeige_xml_bericht(fdatenbericht, tr_bna("Bericht über die an die BNetzA übertragenen Daten"),
                      QStringLiteral("_daten.xml"), QStringLiteral("_daten.html"));
}

void CBNAUebertrager::ButtonKonvDaten_slot()
{
    if (!vereinige_bna_daten()) return;
    zeige_xml_bericht(fkonvdatenbericht, tr_bna("Stoerungsdaten im BNetzA-Format"), QStringLiteral("_bnadaten.xml"),
                      QStringLiteral("_bnadaten.html"));
}

void CBNAUebertrager::ButtonStatus_slot()
{
    zeige_xml_bericht(fstatusbericht, tr_bna("Bericht der an die BNetzA übertragenen Daten"),
                      QStringLiteral("_status.xml"), QStringLiteral("_status.html"));
}

bool CBNAUebertrager::vereinige_bna_daten()
{
    CQString grund;
    const CQString ausgabe = gib_kombinationsdatei(CQString("_bnadaten.xml"), &grund);
    auto melde = [&](const QString& datei, const QString& fehler) {
        const QString text = tr_bna("Speichern in Datei %1 nicht möglich: %2.").arg(datei, fehler);
        if (fmelde_fehler)
            fmelde_fehler(text);
        else
            QMessageBox::critical(feltern, gib_programmname(), text, QMessageBox::Ok);
    };
    if (ausgabe.isEmpty()) {
        melde(fjahr + QLatin1Char('_') + fbetriebsnummer + QLatin1Char('_') + fnetzbereich + QStringLiteral("_bnadaten.xml"),
              grund);
        return false;
    }
    // Complete or not at all; in UTF-8 unless the network file's declaration
    // names another code.
    if (!ist_einfache_datei_oder_frei(ausgabe)) {
        melde(ausgabe, QStringLiteral("Keine einfache Datei"));
        return false;
    }
    QSaveFile datei(ausgabe);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Text)) {
        melde(ausgabe, datei.errorString());
        return false;
    }
    QTextStream aus(&datei);
    aus.setCodec(QTextCodec::codecForName("UTF-8"));
    const QString namensraum =
        QStringLiteral(" xmlns=\"") + QString::fromUtf8(BNA_NAMESPACE_ZEVAV) + QLatin1Char('"');
    const QString kopf = QStringLiteral("<DummyHeaderZevav>\n") + xml_element(QStringLiteral("betriebsNummerBT"), fbetriebsnummer) +
                         QLatin1Char('\n') + xml_element(QStringLiteral("netznummerBT"), fnetzbereich) +
                         QStringLiteral("\n</DummyHeaderZevav>\n");
    QString gehalten;
    CQIODatei netz(gib_kombinationsdatei(CQString("_netz.xml")));
    if (netz.oeffne(true, false, true, false, false)) {
        CQString zeile;
        int zaehler = 0;
        while (netz.lese_zeile(zeile, zaehler, false)) {
            if (!gehalten.isEmpty()) {
                aus << gehalten << QLatin1Char('\n');
                if (zaehler == 3) aus << kopf;
            }
            QString ohne = zeile;
            if (zaehler == 1 && ohne.startsWith(QLatin1String("<?xml"))) {
                // Written in the code the declaration names.
                const QRegularExpression kodierung(QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
                const QRegularExpressionMatch treffer = kodierung.match(ohne);
                QTextCodec* codec = treffer.hasMatch() ? QTextCodec::codecForName(treffer.captured(1).toLatin1()) : nullptr;
                if (codec != nullptr) aus.setCodec(codec);
            }
            ohne.remove(namensraum, Qt::CaseSensitive);
            gehalten = ohne;
        }
        netz.schliesse();
        CQIODatei stoerungen(gib_kombinationsdatei(CQString("_stoerungen.xml")));
        if (stoerungen.oeffne(true, false, true, false, false)) {
            zaehler = 0;
            while (stoerungen.lese_zeile(zeile, zaehler, false))
                if (zaehler >= 2) aus << zeile << QLatin1Char('\n');
            stoerungen.schliesse();
        }
        if (!gehalten.isEmpty()) aus << gehalten << QLatin1Char('\n');
    }
    aus.flush();
    if (aus.status() != QTextStream::Ok || !datei.commit()) {
        melde(ausgabe, datei.errorString());
        return false;
    }
    return true;
}

QString CBNAUebertrager::gib_zertifikatsadresse()
{
    return QStringLiteral("https://") + gib_settings_wert(CQString("BNetzA/Zevav/Host")).toString() +
           gib_settings_wert(CQString("BNetzA/Zevav/Subpath")).toString() +
           gib_settings_wert(CQString("BNetzA/Zevav/SOAP")).toString();
}

void CBNAUebertrager::ZeigeCertifikat_slot()
{
    CertificateInfo info(gib_hauptwidget());
    info.frage_zertifikat_ab(QUrl(gib_zertifikatsadresse()));
}
