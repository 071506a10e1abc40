/* The binary interface between the web server (natal-httpd) and an extension
   library. Plain C so that either side may be built by any compiler; no C++
   exception ever crosses it.

   The server loads the library, calls GetExtensionVersion once, then
   HttpExtensionProc once per request on its worker threads, and
   TerminateExtension once before it unloads the library. */
#ifndef NATAL_EXTENSION_ABI_H
#define NATAL_EXTENSION_ABI_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define EXT_ABI_VERSION 1u
#define EXT_DESCRIPTION_SIZE 256

/* A NUL-terminated name and value. */
typedef struct ExtPair {
    const char *name;
    const char *value;
} ExtPair;

/* Setting names the server passes to GetExtensionVersion. */
#define EXT_SETTING_DATA_DIR "data_dir"
#define EXT_SETTING_PICTURE_DIR "picture_dir"
#define EXT_SETTING_PICTURE_URL "picture_url"
#define EXT_SETTING_SCRIPT_PATH "script_path"
#define EXT_SETTING_HOST_EXE_DIR "host_exe_dir"
#define EXT_SETTING_ERROR_FILE "error_file"

typedef struct ExtVersionInfo {
    uint32_t struct_size;                   /* in: sizeof(ExtVersionInfo) as the server knows it */
    uint32_t abi_version;                   /* out: EXT_ABI_VERSION */
    char description[EXT_DESCRIPTION_SIZE]; /* out: the application's description, or why it refused
                                             */
    const ExtPair *settings;                /* in: the installation settings */
    size_t setting_count;
} ExtVersionInfo;

/* One request. Every pointer stays valid until HttpExtensionProc returns. */
typedef struct ExtControlBlock {
    uint32_t struct_size; /* sizeof(ExtControlBlock) as the server knows it */
    uint32_t abi_version; /* EXT_ABI_VERSION */
    void *host_ctx;       /* opaque, handed back to respond() */
    const char *method;
    const char *script_name;  /* the application's address, e.g. "/exe/orva_natal_chart" */
    const char *path_info;    /* the rest of the path, raw (not percent-decoded) */
    const char *query_string; /* raw, without "?" */
    const char *remote_addr;
    const ExtPair *headers; /* request headers, names in lower case */
    size_t header_count;
    const unsigned char *body; /* the whole body, already bounded by the server */
    size_t body_len;
    /* Sends the whole response; called exactly once per request. 0 = accepted. */
    int (*respond)(void *host_ctx, int status, const ExtPair *headers, size_t header_count,
                   const void *body, size_t body_len);
} ExtControlBlock;

enum { EXT_STATUS_SUCCESS = 1, EXT_STATUS_ERROR = 4 };
enum { EXT_TERM_ADVISORY = 1, EXT_TERM_MUST_UNLOAD = 2 };

/* 1 = the library serves; 0 = it refused, with the reason in description. */
typedef int (*ExtGetVersionFn)(ExtVersionInfo *info);
/* Synchronous; called on any worker thread. */
typedef uint32_t (*ExtHttpProcFn)(ExtControlBlock *ecb);
typedef int (*ExtTerminateFn)(uint32_t flags);

#ifdef __cplusplus
}
#endif

#endif
