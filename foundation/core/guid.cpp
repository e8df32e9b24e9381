#include "foundation/core/guid.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/cstring.h"
#include "foundation/core/zahl_intern.h"
#include "foundation/core/zahlformat.h"

#include <QUuid>

#include <cstring>

namespace {

[[noreturn]] void wirf_guid_fehler(const char* text)
{
    throw CFehler(E_PROGRAMMIERFEHLER, funktion_klasse(), "erzeuge_guid", uebersetze_leer(text));
}

QUuid als_quuid(const GUID& guid)
{
    return QUuid(guid.Data1, guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2],
                 guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
}

// 8-4-4-4-12 lower-case digits.
std::string rpc_text(const GUID& guid)
{
    const std::string text = als_quuid(guid).toString(QUuid::WithoutBraces).toStdString();
    if (text.size() != 36)
        wirf_guid_fehler("Konnte String nicht anlegen");
    return text;
}

} // namespace

void erzeuge_guid(GUID& guid)
{
    const QUuid neu = QUuid::createUuid();
    if (neu.isNull())
        wirf_guid_fehler("Computer besitzt keine Netzwerkkarte");
    guid.Data1 = neu.data1;
    guid.Data2 = neu.data2;
    guid.Data3 = neu.data3;
    std::memcpy(guid.Data4, neu.data4, sizeof guid.Data4);
}

std::string guid_zu_string(const GUID& guid, const bool& rpc_form)
{
    if (rpc_form)
        return rpc_text(guid);
    std::string text;
    text.reserve(32);
    for (int i = 7; i >= 0; --i)
        text += itohex((guid.Data1 >> (4 * i)) & 0xFu);
    for (int i = 3; i >= 0; --i)
        text += itohex((static_cast<unsigned int>(guid.Data2) >> (4 * i)) & 0xFu);
    for (int i = 3; i >= 0; --i)
        text += itohex((static_cast<unsigned int>(guid.Data3) >> (4 * i)) & 0xFu);
    for (unsigned char byte : guid.Data4) {
        text += itohex(byte >> 4);
        text += itohex(byte & 0xFu);
    }
    return text;
}

std::string erzeuge_guid()
{
    GUID guid;
    erzeuge_guid(guid);
    return "_" + in_grossbuchstaben(rpc_text(guid));
}
