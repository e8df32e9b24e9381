// Protocol-message pieces of the record tests: a message filled in every
// field with a value of its own, the fields a message leaves at their
// default, and a field-by-field comparison.
#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <set>
#include <string>
#include <vector>

namespace nachricht_test {

// Numbers count up from zaehler, texts carry an umlaut and their number,
// flags are true, repeated fields get two elements. Sub-messages whose type
// is named in auslassen are left empty.
inline void fuelle_alle(google::protobuf::Message& m, int& zaehler, const std::set<std::string>& auslassen = {})
{
    using google::protobuf::FieldDescriptor;
    const google::protobuf::Descriptor* d = m.GetDescriptor();
    const google::protobuf::Reflection* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        const int anzahl = f->is_repeated() ? 2 : 1;
        for (int k = 0; k < anzahl; ++k) {
            const int z = ++zaehler;
            const std::string text = "Wert ü " + std::to_string(z);
            switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                f->is_repeated() ? r->AddInt32(&m, f, z) : r->SetInt32(&m, f, z);
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                f->is_repeated() ? r->AddUInt32(&m, f, static_cast<uint32_t>(z))
                                 : r->SetUInt32(&m, f, static_cast<uint32_t>(z));
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE:
                f->is_repeated() ? r->AddDouble(&m, f, z + 0.25) : r->SetDouble(&m, f, z + 0.25);
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                f->is_repeated() ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true);
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                f->is_repeated() ? r->AddString(&m, f, text) : r->SetString(&m, f, text);
                break;
            case FieldDescriptor::CPPTYPE_MESSAGE:
                if (auslassen.count(f->message_type()->name())) {
                    if (!f->is_repeated()) r->MutableMessage(&m, f);
                    break;
                }
                fuelle_alle(f->is_repeated() ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), zaehler,
                            auslassen);
                break;
            default:
                break;
            }
        }
    }
}

// Names of the fields (with their path) that hold their default value.
inline std::vector<std::string> leere_felder(const google::protobuf::Message& m, const std::string& pfad = "")
{
    std::vector<std::string> leer;
    const google::protobuf::Descriptor* d = m.GetDescriptor();
    const google::protobuf::Reflection* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const google::protobuf::FieldDescriptor* f = d->field(i);
        const bool gesetzt = f->is_repeated() ? r->FieldSize(m, f) > 0 : r->HasField(m, f);
        if (!gesetzt) {
            leer.push_back(pfad + f->name());
            continue;
        }
        if (f->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE || f->is_map()) continue;
        if (f->is_repeated()) {
            for (int k = 0; k < r->FieldSize(m, f); ++k)
                for (const std::string& n : leere_felder(r->GetRepeatedMessage(m, f, k), pfad + f->name() + "."))
                    leer.push_back(n);
        } else {
            for (const std::string& n : leere_felder(r->GetMessage(m, f), pfad + f->name() + "."))
                leer.push_back(n);
        }
    }
    return leer;
}

// Empty when equal, else the differences.
inline std::string unterschiede(const google::protobuf::Message& a, const google::protobuf::Message& b)
{
    std::string bericht;
    google::protobuf::util::MessageDifferencer vergleich;
    vergleich.ReportDifferencesToString(&bericht);
    vergleich.Compare(a, b);
    return bericht;
}

}  // namespace nachricht_test
