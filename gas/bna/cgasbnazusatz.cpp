/*
 * Reads, checks and writes the additional data of the gas report as a small XML file.
 * lese_BNADatei collects eight named elements and turns them into a record; schreibe_BNADatei
 * accepts a record only if pruefe_BNAZusatz finds nothing, then stores the text built by
 * gib_BNAZusatz_xml. The optional number is written with a decimal comma and read back by the
 * matching function. Reading and writing must agree on the element names.
 */
#include "gas/bna/cgasbnazusatz.h"

#include "gas/model/registrierung_gas.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cxmlinfo.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

// The SAX classes of Qt used here are marked deprecated; the warning stays off until the matching
// pop at the end.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlSimpleReader>

namespace {

QString tr_z(const char* text) { return QCoreApplication::translate("CGasBNAZusatzdaten", text); }

void protokolliere_fehler(const char* methode, const QString& text)
{
    protokolliere_meldung(E_FATALER_FEHLER, nullptr, CQString(methode), CQString(text));
}

// The collector that also keeps why the parse failed.
class CZusatzLeser : public CXmlInfo {
public:
    // Keeps the first message with its position; returning false tells the reader to stop parsing.
    bool fatalError(const QXmlParseException& e) override
    {
        if (ffehler.isEmpty())
            ffehler = QStringLiteral("%1 (Zeile %2, Spalte %3)").arg(e.message()).arg(e.lineNumber()).arg(e.columnNumber());
        return false;
    }
    QString ffehler;
};

}  // namespace

CQString formatiere_bna_optional(double wert)
{
    // NaN and infinity are written as 0,0.
    if (!std::isfinite(wert)) wert = 0.0;
    // The shortest form that still reads back as the same double, so saving and loading does not
    // change the value.
    QString text = QString::number(wert, 'g', QLocale::FloatingPointShortest);
    // Whole numbers get a decimal part: 12 becomes 12.0 and then 12,0. A number in exponent form
    // is left without one.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return CQString(text);
}

double lies_bna_optional(const QString& text)
{
    QString t = text.trimmed();
    // Comma and point are both accepted as decimal sign: 12,5 gives 12.5. With a thousands
    // separator, 1.234,5 turns into 1.234.5, which is no number and gives 0.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = t.toDouble(&ok);
    return ok && std::isfinite(wert) ? wert : 0.0;
}

CGasBNAZusatz lese_BNADatei(const CQString& datei)
{
    // Both failure paths return this record with its defaults; the failure itself shows only in
    // the log.
    CGasBNAZusatz satz;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        protokolliere_fehler("lese_BNADatei", tr_z("BNA-Zusatzdatei '%1' kann nicht zum Lesen geöffnet werden").arg(datei));
        return satz;
    }
    CZusatzLeser handler;
    // The order of the keys fixes the index of each value below, so a new key means changing both
    // places and the resize.
    handler.setze_schluessel({CQString("Betriebsnummer"), CQString("vug_kommentar_text"), CQString("vug_Bericht_Text"),
                              CQString("vug_ANSPRECH"), CQString("vug_Kontakt"), CQString("Vug_NB_Art"),
                              CQString("a_Optional"), CQString("vug_dopplung")});
    QXmlInputSource quelle(&f);
    QXmlSimpleReader leser;
    leser.setContentHandler(&handler);
    leser.setErrorHandler(&handler);
    if (!leser.parse(&quelle)) {
        // What was read before the error is not taken.
        QString grund = handler.ffehler;
        if (grund.isEmpty()) grund = handler.errorString();
        protokolliere_fehler("lese_BNADatei",
                             tr_z("BNA-Zusatzdatei '%1' ist keine gültige XML-Datei: %2").arg(datei, grund));
        return satz;
    }
    std::vector<CQString> werte = handler.gib_werte();
    // Makes the indexes 0 to 7 valid however many values were delivered; missing ones become
    // empty.
    werte.resize(8);
    satz.Betriebsnummer = werte[0];
    satz.vug_kommentar_text = werte[1];
    satz.vug_Bericht_Text = werte[2];
    satz.vug_ANSPRECH = werte[3];
    satz.vug_Kontakt = werte[4];
    bool ok = false;
    const int art = QString(werte[5]).trimmed().toInt(&ok);
    // Values above 2 are cut to 2, so 5 gives 2. Zero, negative numbers and text that is no number
    // keep the default of the record.
    if (ok && art > 0) satz.Vug_NB_Art = std::min(art, 2);
    satz.a_Optional = lies_bna_optional(werte[6]);
    // An empty element keeps the default as well.
    if (!QString(werte[7]).trimmed().isEmpty()) satz.vug_dopplung = CQString(QString(werte[7]).trimmed());
    return satz;
}

CQString pruefe_BNAZusatz(const CGasBNAZusatz& satz)
{
    QStringList texte;
    // This test has to stay first: when the report is missing, the message below takes the first
    // text of the list as its opening line.
    if (satz.vug_Bericht_Text.isEmpty()) texte << tr_z("Fehlende Angaben zum 'Bericht nach§ 52 Satz 3'");
    if (satz.vug_ANSPRECH.isEmpty()) texte << tr_z("Fehlender Ansprechpartner für Rückfragen der BNetzA");
    if (satz.vug_Kontakt.isEmpty())
        texte << tr_z("Fehlende Kontaktangaben für den Ansprechpartner (Telefonnummer/Email)");
    if (satz.vug_Bericht_Text.length() > kGasBNAMaxBericht)
        texte << tr_z("Der 'Bericht' ist zu lang - maximal sind %1 Zeichen erlaubt!").arg(kGasBNAMaxBericht);
    if (satz.vug_kommentar_text.length() > kGasBNAMaxKommentar)
        texte << tr_z("Der 'Kommentar' ist zu lang - maximal sind %1 Zeichen erlaubt!").arg(kGasBNAMaxKommentar);
    if (satz.vug_ANSPRECH.length() > kGasBNAMaxAnsprechpartner)
        texte << tr_z("Der 'Ansprechpartner' ist zu lang - maximal sind %1 Zeichen erlaubt!")
                     .arg(kGasBNAMaxAnsprechpartner);
    if (satz.vug_Kontakt.length() > kGasBNAMaxKontakt)
        texte << tr_z("Die 'Kontaktangaben' sind zu lang - maximal sind %1 Zeichen erlaubt!").arg(kGasBNAMaxKontakt);
    // An empty result means that the record may be written; schreibe_BNADatei relies on this.
    if (texte.isEmpty()) return CQString();
    // Without the report first, the message starts with a line break.
    QString meldung = satz.vug_Bericht_Text.isEmpty() ? texte.takeFirst() : QString();
    for (const QString& t : texte) meldung += QLatin1Char('\n') + t;
    return CQString(meldung);
}

QByteArray gib_BNAZusatz_xml(const CGasBNAZusatz& satz)
{
    QDomDocument dok;
    dok.appendChild(dok.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement wurzel = dok.createElement(QStringLiteral("BNA-Daten"));
    dok.appendChild(wurzel);
    // Appends one element with a text node; the DOM escapes characters such as & and < on output,
    // so the texts are passed in raw.
    auto kind = [&dok](QDomElement& eltern, const QString& name, const QString& text) {
        QDomElement e = dok.createElement(name);
        e.appendChild(dok.createTextNode(text));
        eltern.appendChild(e);
    };
    kind(wurzel, QStringLiteral("Version"), QStringLiteral("BNA-GAS-2010"));
    QDomElement daten = dok.createElement(QStringLiteral("Zusatzdaten"));
    wurzel.appendChild(daten);
    kind(daten, QStringLiteral("Betriebsnummer"), satz.Betriebsnummer);
    kind(daten, QStringLiteral("vug_Bericht_Text"), satz.vug_Bericht_Text);
    kind(daten, QStringLiteral("vug_kommentar_text"), satz.vug_kommentar_text);
    kind(daten, QStringLiteral("vug_ANSPRECH"), satz.vug_ANSPRECH);
    kind(daten, QStringLiteral("vug_Kontakt"), satz.vug_Kontakt);
    kind(daten, QStringLiteral("Vug_NB_Art"), QString::number(satz.Vug_NB_Art));
    kind(daten, QStringLiteral("a_Optional"), formatiere_bna_optional(satz.a_Optional));
    // An empty value is written as the word NichtGesetzt, so the element always has content.
    kind(daten, QStringLiteral("vug_dopplung"),
         satz.vug_dopplung.isEmpty() ? QStringLiteral("NichtGesetzt") : QString(satz.vug_dopplung));
    // Indents by one blank per level; the line breaks at the end are then reduced to exactly one.
    QByteArray text = dok.toByteArray(1);
    while (text.endsWith('\n')) text.chop(1);
    return text + '\n';
}

bool schreibe_BNADatei(const CQString& datei, const CGasBNAZusatz& satz)
{
    const CQString meldung = pruefe_BNAZusatz(satz);
    // Opens a message box, so the function belongs in the GUI thread. Nothing has been written at
    // this point.
    if (!meldung.isEmpty()) {
        QMessageBox::critical(nullptr, gib_programmname(), meldung, QMessageBox::Ok);
        return false;
    }
    // Complete or not at all: the old file stays when writing fails.
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        protokolliere_fehler("schreibe_BNADatei",
                             tr_z("BNA-Zusatzdatei '%1' kann nicht zum Schreiben geöffnet werden").arg(datei));
        return false;
    }
    // The result needs no test here: QSaveFile remembers a write error, and commit then fails and
    // leaves the old file in place.
    f.write(gib_BNAZusatz_xml(satz));
    if (!f.commit()) {
        protokolliere_fehler("schreibe_BNADatei",
                             tr_z("BNA-Zusatzdatei '%1' kann nicht zum Schreiben geöffnet werden").arg(datei));
        return false;
    }
    return true;
}

CQString gib_bna_gas_datei()
{
    CQStringSteuer& variable = gib_sv_gas_bnagasdatei();
    QString wert = variable.gib_qwert();
    // The ending is compared without regard to case: bna.XML stays, bna becomes bna.xml and
    // bna.txt becomes bna.txt.xml. An empty setting stays empty.
    if (!wert.isEmpty() && wert.right(4).toLower() != QLatin1String(".xml")) {
        wert += QStringLiteral(".xml");
        // The completed name goes back into the setting, so other readers of it get the same file.
        variable.setze_qwert(CQString(wert));
    }
    return CQString(wert);
}

QT_WARNING_POP
