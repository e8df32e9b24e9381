/*
 * Builds new network and fault records from the two message parts of an answer, the base part
 * first.
 */
#include "zevav/db/client_aufruf.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netznachricht.h"

#include "o2_zevav.pb.h"

namespace CImport {

std::shared_ptr<CGGDatensatz> netz_aus_nachricht(const o2_zevav::MCGGDatensatzBasis& b,
                                                 const o2_zevav::MCGGDatensatz& gg)
{
    auto netz = std::make_shared<CGGDatensatz>();
    basis_aus_message(*netz, b);
    werte_aus_message(*netz, gg);
    return netz;
}

CStoerung* stoerung_aus_nachricht(const o2_zevav::MCSt_base& b, const o2_zevav::MCStoerung& st)
{
    auto stoerung = std::make_unique<CStoerung>();
    // The qualified call names the base class reader explicitly. Until release() the unique_ptr
    // frees the record if a reader throws.
    stoerung->CSt_base::lese_aus_nachricht(b);
    stoerung->lese_aus_nachricht(st);
    return stoerung.release();
}

}  // namespace CImport
