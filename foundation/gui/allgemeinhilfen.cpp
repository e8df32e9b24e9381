#include "foundation/gui/allgemeinhilfen.h"

#include "foundation/steuer/einstellungswerte.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/czeitvdn.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStyle>
#include <QTextBrowser>
#include <QTextStream>
#include <QThread>
#include <QUrl>

namespace {

using CTextEinstellung = CVariableSteuer<std::string>;
using CSchalterEinstellung = CVariableSteuer<EBool>;

CTextEinstellung& pdf_reader()
{
    static CQStringSteuer v(CQString("/Privat/pdfReader"), std::string(), CQString(), false);
    return v;
}

CSchalterEinstellung& import_bearbeiter()
{
    static CSchalterEinstellung v("/Privat/Import_Bearbeiter", E_JA, "", "");
    return v;
}

CSchalterEinstellung& xml_stoerungsbericht()
{
    static CSchalterEinstellung v("/Privat/XML_Stoerungsbericht", E_JA, "", "");
    return v;
}

CSchalterEinstellung& seq_space()
{
    static CSchalterEinstellung v("/Privat/Auswertung/SEQ_Space", E_JA, "", "");
    return v;
}

CTextEinstellung& default_datum()
{
    static CTextEinstellung v("/Orvesta/Default-Datum", "01.01.2013", "", "");
    return v;
}

CVariableSteuer<unsigned int>& default_datum_art()
{
    static CVariableSteuer<unsigned int> v("/Orvesta/Default-Wert Datum bei TA", 0u, "", "");
    return v;
}

// Stored enciphered; marked as passwords, so that they are never shown in clear.
CQStringSteuer& mapi_kennwort(int art)
{
    static CQStringSteuer normal(CQString("/Privat/MapiPassWD"), std::string(),
                                 CQString("Kennwort des Mapi Users"), true);
    static CQStringSteuer presse(CQString("/Privat/MapiPassWDPresse"), std::string(),
                                 CQString("Kennwort des Mapi Users"), true);
    static CQStringSteuer dulvem(CQString("/Privat/MapiPassWDDULVEM"), std::string(),
                                 CQString("Kennwort des Mapi Users"), true);
    return art == 0 ? normal : (art == 1 ? presse : dulvem);
}

CTextEinstellung& mapi_profil_dulvem()
{
    static CQStringSteuer v(CQString("/Privat/MapiProfilDULVEM"), std::string(), CQString(), false);
    return v;
}

CTextEinstellung& smtp(int art)
{
    static CQStringSteuer beginn(CQString("/HUVANTO/smtp_beginn"), std::string(), CQString(), false);
    static CQStringSteuer beginn_ext(CQString("/HUVANTO/smtp_beginn_ext"), std::string(), CQString(), false);
    static CQStringSteuer ende(CQString("/HUVANTO/smtp_ende"), std::string(), CQString(), false);
    static CQStringSteuer ende_ext(CQString("/HUVANTO/smtp_ende_ext"), std::string(), CQString(), false);
    switch (art) {
    case 0: return beginn;
    case 1: return beginn_ext;
    case 2: return ende;
    default: return ende_ext;
    }
}

bool an(const CSchalterEinstellung& v) { return v.gib_wert() == E_JA; }

CQString text_von(const CTextEinstellung& v) { return CQString(v.gib_wert()); }

// The copies start with the values of the settings.
struct SSpiegel {
    bool csv_dezimalpunkt = ist_csv_dezimalpunkt();
    CQString csv_trenner = gib_csv_trenner();
    int stoerungs_importmodus = 0;
    bool bearbeiter_ignorieren = false;
    std::map<CQString, CQString> auswahlinfo;
};

SSpiegel& spiegel()
{
    static SSpiegel s;
    return s;
}

// The log line keeps its fixed key; the user sees the German title.
void melde_fehlt(const char* kennung, const QString& titel, const QString& text)
{
    CQCat::gib_instanz()->info(CQString(QString::fromLatin1(kennung) + QLatin1Char(' ') + text));
    if (CSessionVars::gib_instanz().ist_client_modus() && gib_hauptwidget())
        CQMessageBox::warning(gib_hauptwidget(), CQString(titel), CQString(text), QMessageBox::Ok);
}

void setze_smtp(int art, const CQString& adresse)
{
    QString wert = adresse;
    // Same rule as the mailer's test: the prefix is matched without regard to case.
    if (!wert.isEmpty() && !wert.startsWith(QLatin1String("SMTP;"), Qt::CaseInsensitive))
        wert.prepend(QStringLiteral("SMTP;"));
    smtp(art).setze_wert(wert.toStdString());
}

double rand_cm(const char* schluessel)
{
    bool ok = false;
    const double wert = gib_einstellung(CQString(schluessel)).toDouble(&ok);
    return ok ? wert : 0.0;
}

// Printer and browser for a PDF file; the browser is deleted by the caller.
void drucke_als_pdf(QPrinter& drucker, const QString& inhalt, bool html)
{
    QTextBrowser* browser = new QTextBrowser();
    browser->setOpenExternalLinks(true);
    if (html)
        browser->setHtml(inhalt);
    else
        browser->append(inhalt);
    browser->document()->print(&drucker);
    delete browser;
}

}  // namespace

bool oeffne_dokument(const CQString& pfad)
{
    const QFileInfo info(pfad);
    const QString betrachter = text_von(pdf_reader());
    if (betrachter.isEmpty()) {
        // Only an existing local file goes to the desktop's handler.
        int code = 0;
        if (pfad.isEmpty() || !info.isFile())
            code = 2;
        else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())))
            code = 31;
        if (code == 0) return true;
        CQCat::gib_instanz()->error(CQString(QObject::tr("Fehler (%1) bei").arg(code) +
                                             QStringLiteral(" 'ShellExecute'")));
        return false;
    }
    if (!QFileInfo(betrachter).isFile()) return false;
    if (pfad.isEmpty() || !info.isFile()) return false;
    // The absolute path can never be taken for an option of the viewer.
    return QProcess::startDetached(betrachter, QStringList{info.absoluteFilePath()});
}

bool ist_thema_aktiv()
{
    static int thema = -1;  // -1: not yet decided
    if (thema < 0) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !QApplication::style()) return false;
        const QString name = QApplication::style()->objectName().toLower();
        thema = name == QLatin1String("windowsxp") || name == QLatin1String("windowsvista") ? 1 : 0;
    }
    return thema == 1;
}

QString gib_titel_nicht_implementiert() { return QStringLiteral("Noch nicht implementiert"); }

QString gib_titel_nie_implementiert() { return QStringLiteral("Nicht implementiert und nicht geplant"); }

void meldung_nicht_implementiert(const QString& operation)
{
    melde_fehlt("NOT_IMPLEMENTED", gib_titel_nicht_implementiert(), operation + QStringLiteral(" noch nicht implementiert"));
}

void meldung_nie_implementiert(const QString& operation)
{
    melde_fehlt("NEVER_IMPLEMENTED", gib_titel_nie_implementiert(),
                operation + QStringLiteral(" nicht implementiert und nicht geplant"));
}

void meldung_funktion_fehlt()
{
    CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                              CQString(QObject::tr("Funktion noch nicht implementiert")),
                              QMessageBox::Ok);
}

void uebernehme_csv_dezimalpunkt(bool punkt)
{
    setze_csv_dezimalpunkt_einstellung(punkt);
    spiegel().csv_dezimalpunkt = punkt;
}

void uebernehme_csv_trenner(const CQString& trenner)
{
    setze_csv_trenner_einstellung(trenner);
    spiegel().csv_trenner = trenner;
}

void setze_stoerungs_importmodus(int modus) { spiegel().stoerungs_importmodus = modus; }

void setze_bearbeiter_ignorieren(bool ignorieren)
{
    import_bearbeiter().setze_wert(ignorieren ? E_NEIN : E_JA);
    spiegel().bearbeiter_ignorieren = ignorieren;
}

bool ist_csv_dezimalpunkt_global() { return spiegel().csv_dezimalpunkt; }
CQString gib_csv_trenner_global() { return spiegel().csv_trenner; }
int gib_stoerungs_importmodus() { return spiegel().stoerungs_importmodus; }
bool ist_bearbeiter_ignorieren() { return spiegel().bearbeiter_ignorieren; }

void erzeuge_allgemeine_einstellungen()
{
    pdf_reader();
    import_bearbeiter();
    xml_stoerungsbericht();
    seq_space();
    default_datum();
    default_datum_art();
    mapi_kennwort(0);
    mapi_kennwort(1);
    mapi_kennwort(2);
    mapi_profil_dulvem();
    for (int art = 0; art < 4; ++art) smtp(art);
}

bool ist_xml_stoerungsbericht() { return an(xml_stoerungsbericht()); }
bool ist_seq_space() { return an(seq_space()); }

bool ist_einstellung_aenderbar(const std::string& schluessel, bool fallback)
{
    CVariableBasis* variable = CVariableBasis::gib_steuervariable(schluessel);
    if (!variable) return true;
    bool aenderbar = false;
    gib_variable_aenderbar(variable, aenderbar);
    return aenderbar ? true : fallback;
}

CQString lese_auswahlinfo(const CQString& pfad)
{
    CQIODatei datei(pfad);
    if (!datei.oeffne(true, false, true, false, false))
        return CQString(QStringLiteral("Fehler:auswahlinfo-Datei %1 nicht vorhanden!").arg(pfad));
    CQString zeile;
    int zaehler = 0;
    while (datei.lese_zeile(zeile, zaehler, true)) {
        const QStringList zellen = zeile.split(QLatin1Char(';'));
        if (zellen.size() != 2 || zellen.at(0) == QLatin1String("!")) continue;
        spiegel().auswahlinfo[CQString(zellen.at(0))] = CQString(zellen.at(1));
    }
    datei.schliesse();
    return CQString();
}

QStringList gib_auswahlinfo_formulare()
{
    QStringList namen;
    for (const auto& eintrag : spiegel().auswahlinfo) namen.append(eintrag.first);
    return namen;
}

const std::map<CQString, CQString>& gib_auswahlinfo_tabelle() { return spiegel().auswahlinfo; }

CQString gib_auswahlinfo(const CQString& formular)
{
    const auto it = spiegel().auswahlinfo.find(formular);
    return it == spiegel().auswahlinfo.end() ? CQString() : it->second;
}

CZeitVDN gib_vorgabedatum(int jahr)
{
    const unsigned art = default_datum_art().gib_wert();
    if (art == 0) return CZeitVDN(1, 1, jahr, 0, 0, 0, 0);
    if (art == 1) {
        const QDate heute = QDate::currentDate();
        return CZeitVDN(heute.day(), heute.month(), jahr, 0, 0, 0, 0);
    }
    try {
        return CZeitVDN(default_datum().gib_wert());
    } catch (CFehlerBasis&) {
        return CZeitVDN();
    }
}

void merke_vorgabedatum(const CZeitVDN& datum)
{
    setze_vorgabedatum_std(datum.gib_datum_zeit_text(false, true, false));
}

void setze_vorgabedatum_std(const std::string& text)
{
    setze_vorgabedatum_text(CQString(text));
}

void setze_vorgabedatum_text(const CQString& text)
{
    default_datum().setze_wert((text.left(10) + QStringLiteral(" 00:00")).toStdString());
}

namespace {

CQString lies_mapi_kennwort(int art)
{
    CQStringSteuer& v = mapi_kennwort(art);
    return lies_geheimnis_und_erneuere(
        v.gib_qwert(), [&v](const CQString& neu) { v.setze_qwert(neu); }, true);
}

}  // namespace

CQString gib_mapi_kennwort() { return lies_mapi_kennwort(0); }
CQString gib_mapi_kennwort_presse() { return lies_mapi_kennwort(1); }
CQString gib_mapi_kennwort_dulvem() { return lies_mapi_kennwort(2); }

CQString gib_smtp_beginn()
{
    const CQString wert = text_von(smtp(0));
    return wert.isEmpty() ? text_von(mapi_profil_dulvem()) : wert;
}

CQString gib_smtp_beginn_ext()
{
    const CQString wert = text_von(smtp(1));
    return wert.isEmpty() ? gib_smtp_beginn() : wert;
}

CQString gib_smtp_ende()
{
    const CQString wert = text_von(smtp(2));
    return wert.isEmpty() ? gib_smtp_beginn() : wert;
}

CQString gib_smtp_ende_ext()
{
    const CQString wert = text_von(smtp(3));
    return wert.isEmpty() ? gib_smtp_beginn() : wert;
}

void setze_smtp_beginn(const CQString& adresse) { setze_smtp(0, adresse); }
void setze_smtp_beginn_ext(const CQString& adresse) { setze_smtp(1, adresse); }
void setze_smtp_ende(const CQString& adresse) { setze_smtp(2, adresse); }
void setze_smtp_ende_ext(const CQString& adresse) { setze_smtp(3, adresse); }

QString speichere_text_als_datei(const CQString& text, const CQString& filter,
                                 const CQString& suffix, int modus)
{
    const QString f = filter.isEmpty() ? QObject::tr("Text-Datei (*.txt)") : QString(filter);
    const QString s = suffix.isEmpty() ? QStringLiteral("txt") : QString(suffix);
    QString name = QFileDialog::getSaveFileName(gib_hauptwidget(), QObject::tr("Speichern unter"),
                                                gib_arbeitsverzeichnis_global_dir().absolutePath(), f);
    if (name.isEmpty()) return QString();
    if (QFileInfo(name).suffix() != s) {
        name += QLatin1Char('.') + s;
        if (QFileInfo::exists(name)) {
            QMessageBox box(QMessageBox::Information, gib_programmname(),
                            QObject::tr("Die Datei %1 ist bereits vorhanden !").arg(name) +
                                QLatin1Char('\n') + QObject::tr("Überschreiben ?"),
                            QMessageBox::NoButton, gib_hauptwidget());
            QPushButton* ja = box.addButton(QObject::tr("Ja"), QMessageBox::YesRole);
            QPushButton* nein = box.addButton(QObject::tr("Nein"), QMessageBox::NoRole);
            box.setDefaultButton(nein);
            box.setEscapeButton(nein);
            box.exec();
            if (box.clickedButton() != ja) return QString();
        }
    }
    schreibe_text_datei(text, CQString(name), modus);
    return name;
}

void schreibe_text_datei(const CQString& text, const CQString& pfad, int modus)
{
    if (modus == 2) {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad);
        drucke_als_pdf(drucker, text, false);
        return;
    }
    CQIODatei datei(pfad);
    if (!datei.oeffne(false, true, true, false, true)) return;
    datei.setze_sprache_codec(false);
    datei.schreibe_zeile(text);
    datei.schliesse();
}

CQString html_als_pdf(const CQString& pfad)
{
    const QFileInfo info(pfad);
    const QString name = info.fileName();
    const int punkt = name.lastIndexOf(QLatin1Char('.'));
    const QString stamm = punkt > 0 ? name.left(punkt) : name;
    const QString ziel = info.path() + QLatin1Char('/') + stamm + QStringLiteral(".pdf");

    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ziel);
    drucker.setPageMargins(QMarginsF(rand_cm("/Privat/Print/margin_left") * 10.0,
                                     rand_cm("/Privat/Print/margin_top") * 10.0,
                                     rand_cm("/Privat/Print/margin_right") * 10.0,
                                     rand_cm("/Privat/Print/margin_bot") * 10.0),
                           QPageLayout::Millimeter);
    QString inhalt;
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream strom(&datei);
        strom.setCodec("UTF-8");
        inhalt = strom.readAll();
    }
    drucke_als_pdf(drucker, inhalt, true);
    return CQString(ziel);
}

void fuehre_im_gui_thread_aus(const std::function<void()>& aufgabe)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        aufgabe();
    else
        QMetaObject::invokeMethod(app, aufgabe, Qt::BlockingQueuedConnection);
}
