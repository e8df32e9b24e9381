// A fault reader around the import handler: the fault it opens belongs to a
// network, and the character data of an element go to the location and
// stage readers as the fault reader hands them on.
#pragma once

#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"

#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/xmlparser.h"

#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <functional>
#include <string>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace xmlparser_test {

class CLeser : public CXmlParser {
public:
    // Runs on every new fault, after the handler opened it.
    std::function<void(CStoerung&)> vorbereiten;
    CNetzZeiger netz;
    // What "vu_vdnformat" in the fault head switches on.
    bool vdnformat = false;

    bool startElement(const QString& ns, const QString& lokal, const QString& name,
                      const QXmlAttributes& attribute) override
    {
        const bool ok = CXmlParser::startElement(ns, lokal, name, attribute);
        if (ftag == "stoerung" && fstoerung) {
            fstoerungsnetz = netz;
            fvu_fnn_werte = vdnformat;
            if (vorbereiten) vorbereiten(*fstoerung);
        }
        return ok;
    }
    bool characters(const QString& text) override
    {
        const CQString t(text);
        if (ffehlerort) lese_fehlerortdaten(t);
        if (fvu || fvu_kundentrafo || fvu_weiterverteiler) lese_vu_daten(t);
        return true;
    }
    CVDNFehlerort* fehlerort() const { return ffehlerort; }
    CVersorgungsstufen* vu() const { return fvu; }
    CVersorgungsstufen* vu_kundentrafo() const { return fvu_kundentrafo; }
    CVersorgungsstufen* vu_weiterverteiler() const { return fvu_weiterverteiler; }
    int schaden_index() const { return fschaden_index; }
    bool fehler_in_stoerung() const { return ffehler_in_stoerung; }
    double sn_kundentrafo() const { return fsn_kundentrafo; }
    double sn_weiterverteiler() const { return fsn_weiterverteiler; }
    int anz_kunden() const { return fanz_kunden; }
};

class XmlLeserTest : public stoerung_test::StoerungTest {
protected:
    XmlLeserTest()
    {
        fleser.netz = netz(7, 0, 2015);
        CXmlParser::setze_import_protokoll(&fprotokoll);
    }
    ~XmlLeserTest() override { CXmlParser::setze_import_protokoll(nullptr); }

    // The fragment inside an open fault of the given report year and
    // voltage group; the fault and what it holds stay open.
    bool lies(const std::string& innen, unsigned jahr = 2015, int spgruppe = 2)
    {
        fleser.vorbereiten = [jahr, spgruppe, this](CStoerung& st) {
            st.schluessel().jahr = jahr;
            st.schluessel().spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
            if (fbemerkung) st.setze_bemerkung(CQString(fbemerkung));
            if (fzusatz) fzusatz(st);
        };
        QXmlInputSource quelle;
        quelle.setData(QString::fromStdString("<FNN-Daten><Stoerung>" + innen));
        QXmlSimpleReader leser;
        leser.setContentHandler(&fleser);
        leser.setErrorHandler(&fleser);
        fleser.bereite_vor(&quelle, CQString());
        leser.parse(&quelle);
        fleser.bereite_vor(nullptr, CQString());
        return fleser.gib_stoerung() != nullptr;
    }
    // <name>text</name>
    static std::string e(const char* name, const char* text)
    {
        return std::string("<") + name + ">" + text + "</" + name + ">";
    }

    CLeser fleser;
    infobasis_test::Sammler fprotokoll;
    const char* fbemerkung = nullptr;
    // Further values of each new fault.
    std::function<void(CStoerung&)> fzusatz;
};

}  // namespace xmlparser_test

QT_WARNING_POP
