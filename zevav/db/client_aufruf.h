// The one way every client call of the server client runs: a fresh context
// with the session id, a blocking call, the answer on OK, else one debug line
// and none.
#pragma once

#include <grpcpp/channel.h>
#include <grpcpp/client_context.h>
#include <grpcpp/support/status.h>

#include "foundation/steuer/cqstring.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CGGDatensatz;
class CStoerung;
namespace o2_zevav {
class MCGGDatensatz;
class MCGGDatensatzBasis;
class MCSt_base;
class MCStoerung;
}  // namespace o2_zevav

namespace CImport {

// Records and texts from answers (texts are UTF-8 both ways).
inline CQString text_aus(const std::string& text) { return CQString(QString::fromStdString(text)); }
// A new full network record: base part and values.
std::shared_ptr<CGGDatensatz> netz_aus_nachricht(const o2_zevav::MCGGDatensatzBasis& b,
                                                 const o2_zevav::MCGGDatensatz& gg);
// A new fault (the caller's): base part and fault part.
CStoerung* stoerung_aus_nachricht(const o2_zevav::MCSt_base& b, const o2_zevav::MCStoerung& st);

// Metadata entries of one call, in order.
using CMetadaten = std::vector<std::pair<std::string, std::string>>;

// The failure line: prefix (may be null), status code, separator, message.
void melde_rufehler(const char* praefix, const char* trenner, const grpc::Status& status);

// Calls (stub.*methode)(context, anfrage, answer). Metadata: "session-id"
// when session_id is given, then the extra entries.
template <class Stub, class Anfrage, class Antwort>
std::unique_ptr<Antwort> rufe_auf(Stub& stub,
                                  grpc::Status (Stub::*methode)(grpc::ClientContext*, const Anfrage&, Antwort*),
                                  const Anfrage& anfrage, const std::string* session_id, const char* praefix,
                                  const char* trenner, const CMetadaten& weitere = {}, bool melden = true)
{
    auto antwort = std::make_unique<Antwort>();
    grpc::ClientContext kontext;
    if (session_id) kontext.AddMetadata("session-id", *session_id);
    for (const auto& eintrag : weitere) kontext.AddMetadata(eintrag.first, eintrag.second);
    const grpc::Status status = (stub.*methode)(&kontext, anfrage, antwort.get());
    if (status.ok()) return antwort;
    if (melden) melde_rufehler(praefix, trenner, status);
    return nullptr;
}

}  // namespace CImport
