// Anchor of the start-up registration of the protocol's schema files.
//
// The generated code of each schema file registers the file with the
// protobuf runtime during static initialisation. A program links only the
// object files of the library that it references, so this table names the
// descriptor table of every file; the library makes the linker keep the
// table (and with it all ten files) in every program that links it.
#include "o2_login.pb.h"
#include "o2_session.pb.h"
#include "o2_session_upd.pb.h"
#include "o2_sessionvar.pb.h"
#include "o2_steuervar.pb.h"
#include "o2_util.pb.h"
#include "o2_ux_zevav.pb.h"
#include "o2_zevav.pb.h"
#include "o2_zevav_auswertung.pb.h"
#include "o2_zevav_kb.pb.h"

extern "C" {
extern const void* const o2_protokoll_schemas[];
const void* const o2_protokoll_schemas[] = {
    &descriptor_table_o2_5futil_2eproto,
    &descriptor_table_o2_5fzevav_5fkb_2eproto,
    &descriptor_table_o2_5fzevav_2eproto,
    &descriptor_table_o2_5fux_5fzevav_2eproto,
    &descriptor_table_o2_5fzevav_5fauswertung_2eproto,
    &descriptor_table_o2_5fsession_5fupd_2eproto,
    &descriptor_table_o2_5fsession_2eproto,
    &descriptor_table_o2_5flogin_2eproto,
    &descriptor_table_o2_5fsteuervar_2eproto,
    &descriptor_table_o2_5fsessionvar_2eproto,
};
}
