// Compiled into every target that links o2_protos: its reference to the table
// of schema files makes the linker keep the protocol library in the program
// (also under --as-needed), so that the start-up registration of all ten
// schema files runs there.
extern "C" {
extern const void* const o2_protokoll_schemas[];
}

namespace {
__attribute__((used)) const void* const* const o2_protokoll_anker = o2_protokoll_schemas;
}
