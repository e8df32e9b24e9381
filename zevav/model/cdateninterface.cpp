/*
 * Supplies the neutral base of the data interface and the process-wide registrations around it.
 * The base only stores the current log, network, fault and stage; its queries give fixed values
 * and its field setters do nothing. Customer XML takes one of two ways: through the registered
 * interface, whose base version forwards to the customer functions, or directly to those functions
 * when there is no interface.
 */
#include "zevav/model/cdateninterface.h"

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"

#include "foundation/widgets/cxmlschreiber.h"

#include <utility>

CDatenInterface::~CDatenInterface() = default;

bool CDatenInterface::unterstuetzt(int) { return false; }

void CDatenInterface::setze_protokoll(std::shared_ptr<CQLogBase> protokoll)
{
    fprotokoll = std::move(protokoll);
}

std::shared_ptr<CQLogBase> CDatenInterface::gib_protokoll() { return fprotokoll; }

// Shares ownership of the network record, whereas fault and stage are kept as bare pointers.
void CDatenInterface::setze_netz(std::shared_ptr<CGGDatensatzBasis> netz) { fnetz = std::move(netz); }

std::shared_ptr<CGGDatensatzBasis> CDatenInterface::gib_netz() { return fnetz; }

QVariant CDatenInterface::gib_netzwert(const CGGDatensatzBasis&, int) const { return QVariant(0); }

QVariant CDatenInterface::gib_wert(int) { return QVariant(0); }

CQString CDatenInterface::gib_text(int) { return CQString(); }

void CDatenInterface::setze_wert(int, const QVariant&) {}

void CDatenInterface::protokolliere(int, const CQString&, CObjekt*) {}

// The caller must keep the fault alive while it is set, and set another or nullptr before it is
// destroyed.
void CDatenInterface::setze_stoerung(CSt_base* stoerung) { fstoerung = stoerung; }

CSt_base* CDatenInterface::gib_stoerung() { return fstoerung; }

QVariant CDatenInterface::gib_stoerungswert(int) { return QVariant(0); }

CQString CDatenInterface::gib_stoerungstext(int) { return CQString(); }

void CDatenInterface::setze_stoerungswert(int, const QVariant&) {}

void CDatenInterface::protokolliere_stoerung(int, const CQString&, CObjekt*, const QVariant&) {}

void CDatenInterface::setze_stufe(CVu_base* stufe) { fstufe = stufe; }

CVu_base* CDatenInterface::gib_stufe() { return fstufe; }

QVariant CDatenInterface::gib_stufenwert(int) { return QVariant(0); }

CQString CDatenInterface::gib_stufentext(int) { return CQString(); }

void CDatenInterface::setze_stufenwert(int, const QVariant&) {}

CQString CDatenInterface::gib_vu_text(CSt_base*) { return CQString(); }

int CDatenInterface::gib_Dbid(CSt_base*) { return -98; }

// Does nothing, without a message, if no function is registered, the fault is null or no
// CStoerung, or there is no current writer. objekt is not used.
void CDatenInterface::kunden_versorgungsunterbrechungen(CObjekt*, CSt_base* stoerung)
{
    const auto& dienst = gib_kunden_xml_dienste().versorgungsunterbrechungen;
    const CStoerung* st = dynamic_cast<const CStoerung*>(stoerung);
    CXmlSchreiber* schreiber = CXmlSchreiber::gib_aktuellen();
    if (dienst && st && schreiber) dienst(*st, *schreiber);
}

void CDatenInterface::kunden_fehlerorte(CObjekt*, CSt_base* stoerung)
{
    const auto& dienst = gib_kunden_xml_dienste().fehlerorte;
    const CStoerung* st = dynamic_cast<const CStoerung*>(stoerung);
    CXmlSchreiber* schreiber = CXmlSchreiber::gib_aktuellen();
    if (dienst && st && schreiber) dienst(*st, *schreiber);
}

QVariant CDatenInterface::gib_einstellung(const CQString&) { return QVariant(); }

QVariant CDatenInterface::gib_settings_wert(const CQString&) { return QVariant(); }

CQString CDatenInterface::lese_vu_bei_bedarf(CSt_base*) { return CQString(); }

namespace {

FDatenInterfaceQuelle& quelle()
{
    // Created on first use and never destroyed, so it can be used during static initialisation and
    // at program end in whatever order.
    static auto* q = new FDatenInterfaceQuelle();
    return *q;
}

}  // namespace

void setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle neue_quelle)
{
    // Replaces the previous source; an empty function removes it.
    quelle() = std::move(neue_quelle);
}

bool ist_auswertungs_daten_interface_quelle_gesetzt()
{
    return static_cast<bool>(quelle());
}

CDatenInterface* gib_auswertungs_daten_interface()
{
    const FDatenInterfaceQuelle& q = quelle();
    // A registered source may itself return nullptr, so callers have to test the result even if
    // ist_auswertungs_daten_interface_quelle_gesetzt is true.
    return q ? q() : nullptr;
}

// Returns the shared object itself: assigning to its members registers a function, and both are
// empty at first.
SKundenXmlDienste& gib_kunden_xml_dienste()
{
    static auto* dienste = new SKundenXmlDienste();
    return *dienste;
}

void schreibe_kunden_versorgungsunterbrechungen(const CStoerung& stoerung, CXmlSchreiber& schreiber)
{
    // The interface has no writer parameter, so schreiber is dropped here and the base version
    // fetches the current one; output reaches schreiber only if that is the current writer. The
    // const_cast serves the interface's signature. The else keeps the addition from being written
    // twice.
    if (CDatenInterface* daten = gib_auswertungs_daten_interface())
        daten->kunden_versorgungsunterbrechungen(nullptr, const_cast<CStoerung*>(&stoerung));
    else if (const auto& dienst = gib_kunden_xml_dienste().versorgungsunterbrechungen)
        dienst(stoerung, schreiber);
}

void schreibe_kunden_fehlerorte(const CStoerung& stoerung, CXmlSchreiber& schreiber)
{
    // Takes the same way for the fault locations, including the direct call when the source
    // returns nullptr.
    if (CDatenInterface* daten = gib_auswertungs_daten_interface())
        daten->kunden_fehlerorte(nullptr, const_cast<CStoerung*>(&stoerung));
    else if (const auto& dienst = gib_kunden_xml_dienste().fehlerorte)
        dienst(stoerung, schreiber);
}
