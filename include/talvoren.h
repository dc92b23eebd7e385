/* The C interface of TalvorenX: create objects, and use their members by name, from any language.
 *
 * Failure    Every function that can fail returns a result: negative for a failure, whose text talvoren_last_error
 *            then gives. Outputs are 0 or Empty after a failure. A wrong name, type or argument count, a null pointer
 *            and a released handle are failures like any other.
 * Text       UTF-8 in both directions. Names are case-blind.
 * Ownership  What you pass in stays yours, and is not used after the call. What you are given is yours too: end a
 *            handle with talvoren_release, and a value with talvoren_clear. An object lives until its last handle is
 *            gone and no other object holds it.
 * Threads    Any thread may call any function, and each has its own last error. A company session and the objects
 *            made with it belong to one thread at a time; separate sessions can work side by side. Handlers run on the
 *            thread of the call that causes them, and may call back in.
 */
#ifndef TALVOREN_H
#define TALVOREN_H

#include <stddef.h>
#include <stdint.h>

#ifdef __GNUC__
#define TALVOREN_API __attribute__((visibility("default")))
#else
#define TALVOREN_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Results, in automation's numbering. Others may occur. */

typedef int32_t talvoren_result;

#define TALVOREN_OK ((talvoren_result)0)
#define TALVOREN_FALSE ((talvoren_result)1)
/* Every refusal and failure of the business logic; the text tells which. */
#define TALVOREN_FAILED ((talvoren_result)0x8000FFFF)
#define TALVOREN_NO_INTERFACE ((talvoren_result)0x80004002)
#define TALVOREN_NULL_POINTER ((talvoren_result)0x80004003)
#define TALVOREN_ABORTED ((talvoren_result)0x80004004)
#define TALVOREN_MEMBER_NOT_FOUND ((talvoren_result)0x80020003)
#define TALVOREN_TYPE_MISMATCH ((talvoren_result)0x80020005)
#define TALVOREN_UNKNOWN_NAME ((talvoren_result)0x80020006)
#define TALVOREN_OVERFLOW ((talvoren_result)0x8002000A)
#define TALVOREN_BAD_INDEX ((talvoren_result)0x8002000B)
#define TALVOREN_BAD_ARGUMENT_COUNT ((talvoren_result)0x8002000E)
#define TALVOREN_ARGUMENT_NOT_OPTIONAL ((talvoren_result)0x8002000F)
#define TALVOREN_CLASS_NOT_AVAILABLE ((talvoren_result)0x80040111)
#define TALVOREN_SINK_ALREADY_CONNECTED ((talvoren_result)0x80040201)
#define TALVOREN_INVALID_HANDLE ((talvoren_result)0x80070006)
#define TALVOREN_OUT_OF_MEMORY ((talvoren_result)0x8007000E)
#define TALVOREN_INVALID_ARGUMENT ((talvoren_result)0x80070057)
#define TALVOREN_INVALID_USE_OF_NULL ((talvoren_result)0x800A005E)
#define TALVOREN_OBJECT_REQUIRED ((talvoren_result)0x800A01A8)

/* The text of this thread's latest failure, valid until its next call; "" before the first. */
TALVOREN_API const char* talvoren_last_error(void);
/* The code of the business error behind that failure, as IKavrinHata.Kod has it (402, say), or 0 when it was none.
 * `message` and `detail`, unless they are null, are given its Hata and Detay, or "", valid as long as that text. */
TALVOREN_API int32_t talvoren_last_error_code(const char** message, const char** detail);
TALVOREN_API const char* talvoren_version(void);

/* Values */

/* One reference to an object; 0 is Nothing. A handle is never given out twice. */
typedef uint64_t talvoren_object;

enum talvoren_type {
    TALVOREN_EMPTY = 0,
    TALVOREN_NULL = 1,
    TALVOREN_INT16 = 2,         /* integer */
    TALVOREN_INT32 = 3,         /* integer */
    TALVOREN_SINGLE = 4,        /* real */
    TALVOREN_DOUBLE = 5,        /* real */
    TALVOREN_CURRENCY = 6,      /* integer: ten-thousandths */
    TALVOREN_DATE = 7,          /* real: days since 1899-12-30, the time as their fraction */
    TALVOREN_TEXT = 8,          /* text; one that you are given also ends in a 0 byte */
    TALVOREN_OBJECT = 9,        /* object */
    TALVOREN_MISSING = 10,      /* an argument that is left out */
    TALVOREN_BOOLEAN = 11,      /* integer: 0 is false; true is given as -1 */
    TALVOREN_BYTE = 17,         /* integer */
    TALVOREN_INT64 = 20,        /* integer */
    TALVOREN_ARRAY = 0x200C,    /* array */
    TALVOREN_BYTES = 0x2011,    /* text, holding any bytes */
    TALVOREN_REFERENCE = 0x400C /* reference: an argument that is a variable of yours, for an out parameter */
};

typedef struct talvoren_span {
    const char* data;
    size_t size;
} talvoren_span;

typedef struct talvoren_bounds {
    int32_t lower;
    int32_t upper;
} talvoren_bounds;

typedef struct talvoren_array {
    const struct talvoren_value* items; /* the first index runs fastest */
    size_t count;
    const talvoren_bounds* bounds; /* one for each dimension */
    size_t dimensions;             /* you may pass 0 for a plain list */
} talvoren_array;

typedef struct talvoren_value {
    int32_t type;
    union {
        int64_t integer;
        double real;
        talvoren_object object;
        talvoren_span text;
        talvoren_array array;
        struct talvoren_value* reference;
    } as;
    /* Names what the library keeps for a value it gave you. 0 in the values that you build. */
    uint64_t storage;
} talvoren_value;

/* Frees the text, array or handle of a value that you were given, and makes it Empty. Safe on any initialised value. */
TALVOREN_API void talvoren_clear(talvoren_value* value);
/* A copy that the library keeps until it is cleared; of an object, a new handle. What `copy` held is not cleared. */
TALVOREN_API talvoren_result talvoren_copy(const talvoren_value* value, talvoren_value* copy);

/* Objects */

/* By name ("TalvorenX.Kernel") or by class id in braces. */
TALVOREN_API talvoren_result talvoren_create(const char* name, talvoren_object* object);
/* Releasing 0 does nothing. */
TALVOREN_API talvoren_result talvoren_release(talvoren_object object);

/* In the next three, the member "" is the object's default member, and arguments are converted to the types needed. */

TALVOREN_API talvoren_result talvoren_get(talvoren_object object, const char* member, talvoren_value* result);
/* The value is the last argument; any before it are the property's own. */
TALVOREN_API talvoren_result talvoren_put(talvoren_object object, const char* member, const talvoren_value* arguments,
                                          size_t count);
/* Calls a method, or reads a property that has arguments. `result` may be null. A variable passed by reference must be
 * initialised: it is cleared when the member writes to it. A method without a result of its own returns its last out
 * parameter, which you may then leave out. */
TALVOREN_API talvoren_result talvoren_call(talvoren_object object, const char* member, const talvoren_value* arguments,
                                           size_t count, talvoren_value* result);
/* The items of a collection, as an array. */
TALVOREN_API talvoren_result talvoren_items(talvoren_object object, talvoren_value* items);
/* Whether the object has an interface, by its name or its id in braces: TALVOREN_OK or TALVOREN_NO_INTERFACE. */
TALVOREN_API talvoren_result talvoren_query(talvoren_object object, const char* name);
/* The value of an enumeration constant such as "vtMSSQL". */
TALVOREN_API talvoren_result talvoren_constant(const char* name, int32_t* value);

/* Listing members */

enum talvoren_member_kind { TALVOREN_PROPERTY = 0, TALVOREN_METHOD = 1, TALVOREN_EVENT = 2 };

/* Its texts last as long as the library is loaded. */
typedef struct talvoren_member {
    const char* name;
    const char* help;
    int32_t id;
    int32_t kind;
    int32_t parameter_count; /* for a property, without its value */
    int32_t writable;
} talvoren_member;

/* Counts from 0; TALVOREN_FALSE behind the last. The objects of scripts and clients list none. */
TALVOREN_API talvoren_result talvoren_member_at(talvoren_object object, size_t index, talvoren_member* member);
/* TALVOREN_FALSE for a member that exists but has no description. */
TALVOREN_API talvoren_result talvoren_member_named(talvoren_object object, const char* name, talvoren_member* member);

/* Your own objects, and events */

enum talvoren_access { TALVOREN_GET_OR_CALL = 0, TALVOREN_PUT = 1 };

/* Serves one use of a member, named as you spelt it. The arguments are lent for the call; overwrite one, without
 * clearing it, to answer through an out parameter. What you store there or in `result` is read after you return, and
 * then cleared: store text and arrays with talvoren_copy. To fail, return talvoren_fail(...). */
typedef talvoren_result (*talvoren_handler)(void* context, const char* member, int32_t access,
                                            talvoren_value* arguments, size_t count, talvoren_value* result);

/* An object with the named members, to pass wherever the library takes any object. `dispose`, unless it is null, is
 * called when the object dies; it is not called when this function refuses its arguments. */
TALVOREN_API talvoren_result talvoren_implement(const char* const* members, size_t count, talvoren_handler handler,
                                                void (*dispose)(void* context), void* context, talvoren_object* object);
/* Sets the last error, and returns `result`. */
TALVOREN_API talvoren_result talvoren_fail(talvoren_result result, const char* description);

/* From now on the source calls those of its events that the sink has as members; a failing one fails the call that
 * fired it. A source has one sink at most, and holds it until you unsubscribe or the source dies. */
TALVOREN_API talvoren_result talvoren_subscribe(talvoren_object source, talvoren_object sink);
TALVOREN_API talvoren_result talvoren_unsubscribe(talvoren_object source);

/* The entry points of an in-process server. Ids are text in braces. */

/* A factory with the methods CreateInstance and LockServer(Lock). `interface_id` is that of IClassFactory, IDispatch or
 * IUnknown, or null. */
TALVOREN_API talvoren_result DllGetClassObject(const char* class_id, const char* interface_id,
                                               talvoren_object* factory);
/* TALVOREN_OK when no object is alive and no lock is held, else TALVOREN_FALSE. */
TALVOREN_API talvoren_result DllCanUnloadNow(void);
/* Enter the classes and this library's path in the settings file, and take them out again. Creating an object does not
 * depend on it. */
TALVOREN_API talvoren_result DllRegisterServer(void);
TALVOREN_API talvoren_result DllUnregisterServer(void);

/* For the suite's host programs. */

/* Identifies the process's executable: the same number from every library in the process. */
TALVOREN_API double GetCallerIndetifier(void);
/* Non-zero when the settings or the command line make the user interface run right to left. */
TALVOREN_API int IsKavrinAppRTL(void);
/* Says that a slot of the sibling libraries is served by this library. All of them are, so it changes nothing. */
TALVOREN_API void SetCurrentGenelDLL(uint8_t index);

/* Opens a card of the host's module, whose ordinal says which (hosts call the cards by ordinal): 11 the chart of
 * accounts, 12 the stock card. It shows the account or item with the code, or a new one for an empty or null code,
 * and does not wait.
 * `opened` is whether it opened: not where the module's switches are off or the session opens no window. Needs the
 * company session of the calling thread; an unknown ordinal is TALVOREN_INVALID_ARGUMENT. */
TALVOREN_API talvoren_result SabitKartAc(int32_t ordinal, const char* code, int32_t* opened);

/* Remote printing, for a host program that prints on behalf of a client elsewhere. Both concern the calling thread
 * alone.
 *
 * Under a host, a layout that prints to the print queue stores its printer control text for the client instead: a row
 * of TBLPRINTDATAMASTER, and the text in rows of TBLPRINTDATATRA (MASTERINCKEYNO, PRINTDATA), to be read in the order
 * of their INCKEYNO. */

/* Takes the client's input, which the library holds until it is replaced. Its member Aciklamalar gives, as an array or
 * a collection of texts, the values that layouts ask for, in the order that they ask. With an input the thread's prints
 * are the client's, and show nothing; 0 ends that, and the thread still asks no one. An object without Aciklamalar is
 * refused with TALVOREN_NO_INTERFACE. */
TALVOREN_API talvoren_result SetRCPrintInputData(talvoren_object input);

typedef struct talvoren_print_data {
    int32_t master; /* INCKEYNO of the master row */
    int32_t blocks; /* rows of text */
} talvoren_print_data;

/* The print data that the thread stored last; 0 and 0 when it stored none. */
TALVOREN_API talvoren_result GetRCPrintDataInfo(talvoren_print_data* info);

#ifdef __cplusplus
}
#endif

#endif
