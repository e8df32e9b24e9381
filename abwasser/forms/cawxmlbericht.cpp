/*
 * Prepares the sewage reports for a fault or a network. Both paths set caption, mail text and the
 * record the report refers to, then fill in the file names and hand them with an export callback
 * to the shared sector report function. That callback writes the record's XML to the path it is
 * given.
 */
#include "abwasser/forms/cawxmlbericht.h"

#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/cawxml.h"
#include "sektor/sektor_xmlbericht.h"

ORV_KLASSE_DEF(CAWXmlBericht, CGXmlBericht)

CAWXmlBericht::CAWXmlBericht(QWidget* eltern, const CQString& name, bool) : CGXmlBericht(eltern, name)
{
}

CAWXmlBericht::~CAWXmlBericht() = default;

// A null fault returns before anything is set, so the previous caption stays.
void CAWXmlBericht::zeige_stoerungsbericht(CAWStoerung* astoerung, CQString avorlage, CQString atitel)
{
    if (!astoerung)
        return;
    fueberschrift = atitel.isEmpty() ? CQString(tr("Störungsbericht")) : atitel;
    setze_titel(fueberschrift);
    setze_mailtext(CQString(tr("Bericht zur Störung %1").arg(QString(astoerung->gib_name()))));
    setze_stoerungsbezug(astoerung);

    SSektorBerichtsdateien dateien;
    dateien.vorlage = avorlage.isEmpty() ? QStringLiteral("abwasserstoerung.xsl") : QString(avorlage);
    dateien.xmlname = dateien.htmlname = QStringLiteral("abwasserstoerungbericht");
    dateien.mit_verweis = true;
    // The callback holds the bare pointer, so the fault must stay alive until the last call of it.
    erzeuge_sektor_bericht(
        *this, dateien,
        [astoerung](const CQString& xml, const CQString& stylesheet) {
            return exportiere_aw_stoerung_xml(*astoerung, xml, stylesheet, true);
        },
        false);
}

void CAWXmlBericht::zeige_netzbericht(CAWNetz* anetz)
{
    if (!anetz)
        return;
    fueberschrift = CQString(tr("Netzbericht"));
    setze_titel(fueberschrift);
    setze_mailtext(CQString(tr("Bericht zum Netz %1").arg(QString(anetz->gib_anzeigetext(0)))));
    setze_netzbezug(anetz);

    SSektorBerichtsdateien dateien;
    dateien.vorlage = QStringLiteral("abwassernetz.xsl");
    dateien.xmlname = dateien.htmlname = QStringLiteral("abwassernetzbericht");
    const unsigned methode = gib_methode();
    // The fault report sets this flag unconditionally; here it depends on the method, so 2 and 3
    // give true and 1 gives false.
    dateien.mit_verweis = methode == 2 || methode == 3;
    erzeuge_sektor_bericht(
        *this, dateien,
        [anetz](const CQString& xml, const CQString& stylesheet) {
            return exportiere_aw_netz_xml(*anetz, xml, stylesheet, true);
        },
        false);
}
