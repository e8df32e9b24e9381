/*
 * Prepares the report of one fault or one network and leaves the generation to the sectors' shared
 * function. Both paths run alike: a null record ends them before anything changes, then caption,
 * title, mail text and the record's reference are set, and last the file names go out together
 * with a callback that exports the record as XML. The caption is kept in the object, so a second
 * report on the same object replaces it.
 */
#include "fernwaerme/forms/cfwxmlbericht.h"

#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_xml.h"
#include "sektor/sektor_xmlbericht.h"

ORV_KLASSE_DEF(CFWXmlBericht, CGXmlBericht)

CFWXmlBericht::CFWXmlBericht(QWidget* eltern, const CQString& name, bool)
    : CGXmlBericht(eltern, name), fdokumentordner(gib_fw_dokumentenordner())
{
}

CFWXmlBericht::~CFWXmlBericht() = default;

void CFWXmlBericht::setze_anwender(const CQString& anwender) { fanwender = anwender; }

void CFWXmlBericht::zeige_stoerungsbericht(CFWStoerung* astoerung, CQString avorlage, CQString atitel)
{
    if (!astoerung)
        return;
    fueberschrift = atitel.isEmpty() ? CQString(tr("Störungsbericht")) : atitel;
    setze_titel(fueberschrift);
    setze_mailtext(CQString(tr("Bericht zur Störung %1").arg(QString(astoerung->gib_bezeichnung()))));
    setze_stoerungsbezug(astoerung);

    SSektorBerichtsdateien dateien;
    // The fallback applies only to an empty name; another template passes through unchanged, while
    // the output name below stays the same for it.
    dateien.vorlage = avorlage.isEmpty() ? QStringLiteral("fernwaermestoerung.xsl") : QString(avorlage);
    dateien.xmlname = dateien.htmlname = QStringLiteral("fernwaermestoerungbericht");
    dateien.mit_verweis = true;
    erzeuge_sektor_bericht(
        *this, dateien,
        [astoerung](const CQString& xml, const CQString& stylesheet) {
            return exportiere_fw_stoerung_xml(*astoerung, xml, stylesheet, true);
        },
        false);
}

void CFWXmlBericht::zeige_netzbericht(CFWNetz* anetz)
{
    if (!anetz)
        return;
    fueberschrift = CQString(tr("Netzbericht"));
    setze_titel(fueberschrift);
    setze_mailtext(CQString(tr("Bericht zum Netz %1").arg(QString(anetz->gib_bezeichnung(0)))));
    setze_netzbezug(anetz);

    SSektorBerichtsdateien dateien;
    dateien.vorlage = QStringLiteral("fernwaermenetz.xsl");
    dateien.xmlname = dateien.htmlname = QStringLiteral("fernwaermenetzbericht");
    const unsigned methode = gib_methode();
    // Unlike the fault's report, which always sets this, the network's depends on the method: 2
    // and 3 give true, 1 gives false.
    dateien.mit_verweis = methode == 2 || methode == 3;
    erzeuge_sektor_bericht(
        *this, dateien,
        [anetz](const CQString& xml, const CQString& stylesheet) {
            return exportiere_fw_netz_xml(*anetz, xml, stylesheet, true);
        },
        false);
}
