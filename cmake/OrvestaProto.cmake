# orvesta_proto_library(<name> PROTOS file.proto... [GRPC])
#
# Generates C++ from .proto files at build time (protoc, and grpc_cpp_plugin
# with GRPC) into the calling folder's build directory, and makes a library
# of the generated code. The protos' folder is the import root; generated
# headers are included by their bare names ("o2_session_upd.pb.h").

function(orvesta_proto_library name)
    cmake_parse_arguments(A "GRPC" "" "PROTOS" ${ARGN})
    set(out "${CMAKE_CURRENT_BINARY_DIR}")
    set(srcs)
    foreach(proto IN LISTS A_PROTOS)
        get_filename_component(abs "${proto}" ABSOLUTE)
        get_filename_component(dir "${abs}" DIRECTORY)
        get_filename_component(base "${abs}" NAME_WE)
        set(gen "${out}/${base}.pb.cc" "${out}/${base}.pb.h")
        set(cmd "${ORVESTA_PROTOC}" -I "${dir}" --cpp_out "${out}")
        if(A_GRPC)
            list(APPEND gen "${out}/${base}.grpc.pb.cc" "${out}/${base}.grpc.pb.h")
            list(APPEND cmd --grpc_out "${out}"
                 "--plugin=protoc-gen-grpc=${ORVESTA_GRPC_CPP_PLUGIN}")
        endif()
        add_custom_command(
            OUTPUT ${gen}
            COMMAND ${cmd} "${abs}"
            DEPENDS "${abs}" ${A_PROTOS}
            COMMENT "protoc ${base}.proto"
            VERBATIM)
        list(APPEND srcs ${gen})
    endforeach()
    add_library(${name} ${srcs})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_include_directories(${name} PUBLIC "${out}")
    target_compile_options(${name} PRIVATE -Wno-unused-parameter)
    target_link_libraries(${name} PUBLIC protobuf::libprotobuf)
    if(A_GRPC)
        target_link_libraries(${name} PUBLIC gRPC::grpc++)
    endif()
endfunction()
