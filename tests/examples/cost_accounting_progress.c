/* A C client hears each progress text of a month's cost-accounting run, and ends a run by failing in its handler;
 * then it runs the month twice and prints the rows that the runs left.
 *
 * usage: cost_accounting_progress USER, with TALVOREN_PASSWORD, in a company with production_month.sql
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <talvoren.h>

static talvoren_value text(const char* value) {
    return (talvoren_value){.type = TALVOREN_TEXT, .as.text = {value, strlen(value)}};
}

static talvoren_value number(int value) {
    return (talvoren_value){.type = TALVOREN_INT32, .as.integer = value};
}

/* True is passed as -1, not 1. Where a boolean is read back, in print_rows, nonzero counts as
   true. */
static talvoren_value yes(void) {
    return (talvoren_value){.type = TALVOREN_BOOLEAN, .as.integer = -1};
}

/* heard counts messages over all the runs and is not reset between them. stop_at is the number of
   the message to fail on, counted from 1. */
struct listener {
    talvoren_object run;
    int heard, stop_at;
};

static talvoren_result on_info(void* context, const char* member, int32_t access, talvoren_value* arguments,
                               size_t count, talvoren_value* result) {
    (void)member, (void)access, (void)arguments, (void)count, (void)result;
    struct listener* listener = context;
    talvoren_value message = {0};
    if (talvoren_get(listener->run, "Message", &message)) return talvoren_fail(TALVOREN_ABORTED, "No message");
    printf("info: %s\n", message.as.text.data);
    talvoren_clear(&message);
    /* The count rises before the comparison: with stop_at 4, messages 1 to 3 pass and the fourth
       fails. With stop_at 0 nothing matches, because heard is at least 1 by then. */
    return ++listener->heard == listener->stop_at ? talvoren_fail(TALVOREN_ABORTED, "Stopped by the client")
                                                  : TALVOREN_OK;
}

/* Gives the by-value argument an address for a put of one value, so that main can chain settings
   with `||`. Nonzero means failure. */
static int put(talvoren_object object, const char* member, talvoren_value value) {
    return talvoren_put(object, member, &value, 1);
}

/* Prints each row of the query, its first `columns` fields apart by blanks. */
static int print_rows(talvoren_object records, const char* query, int columns) {
    const talvoren_value statement = text(query);
    if (talvoren_call(records, "Ac", &statement, 1, NULL)) return 1;
    /* EOF is asked before a row is read, so a query without rows prints nothing and succeeds. A
       failed call leaves at once with 1. */
    for (;;) {
        talvoren_value end = {0};
        if (talvoren_get(records, "EOF", &end)) return 1;
        if (end.as.integer) return 0;
        for (int column = 0; column < columns; ++column) {
            const talvoren_value index = number(column);
            talvoren_value field = {0}, value = {0};
            /* Fields hands out an object and AsString is read from that object, so value is
               cleared before field. The index starts at 0, and columns must not exceed the fields
               that the query selects. */
            if (talvoren_call(records, "Fields", &index, 1, &field) ||
                talvoren_get(field.as.object, "AsString", &value))
                return 1;
            printf(column ? " %s" : "%s", value.as.text.data);
            talvoren_clear(&value);
            talvoren_clear(&field);
        }
        printf("\n");
        if (talvoren_call(records, "SonrakiK", NULL, 0, NULL)) return 1;
    }
}

/* The literal label at the head of each query is a field too, so the counts 7, 6 and 4 include it.
   The ledger query keeps to keys containing 202603, the year and month that main sets on the run. */
static int print_books(talvoren_object records) {
    return print_rows(records, "SELECT 'cost', KOD, URETMIK, HAMSTUT, AMBALAJ, ISCILIK, ORTMAL FROM MALIYET", 7) ||
           print_rows(records,
                      "SELECT 'movement', STOK_KODU, STHAR_GCKOD, STHAR_GCMIK, STHAR_NF, STHAR_IAF FROM TBLSTHAR "
                      "ORDER BY INCKEYNO",
                      6) ||
           print_rows(records,
                      "SELECT 'ledger', COUNT(*), SUM(CASE WHEN BA = '1' THEN TUTAR ELSE 0 END), "
                      "SUM(CASE WHEN BA = '2' THEN TUTAR ELSE 0 END) FROM TBLMUHFIS WHERE ENTEGREFKEY LIKE '%202603$%'",
                      4);
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const talvoren_value login[] = {
        number(0), text("DEMO"), text("sa"), text(""), text(argv[1]), text(getenv("TALVOREN_PASSWORD")), number(0)};
    talvoren_object kernel = 0, sink = 0;
    talvoren_value company = {0}, run = {0}, records = {0};
    int32_t kind = 0;
    /* The first run is ended at its fourth message. */
    struct listener listener = {.stop_at = 4};

    int failed =
        talvoren_create("TalvorenX.Kernel", &kernel) || talvoren_call(kernel, "yeniSirket", login, 7, &company) ||
        talvoren_constant("mtMaliyetMuhasebesi", &kind) || talvoren_call(kernel, "yeniKavRS", &company, 1, &records);
    /* Built after the first chain, because company and kind are filled there. The array holds a
       plain copy of the company struct, and only `company` itself is cleared at the end. */
    const talvoren_value arguments[] = {company, number(kind)};
    failed = failed || talvoren_call(kernel, "yeniMaliyet", arguments, 2, &run);
    listener.run = run.as.object;
    failed = failed || put(listener.run, "YilKodu", number(2026)) || put(listener.run, "AyKodu", number(3)) ||
             put(listener.run, "GenelSafhaSayisi", number(1)) || put(listener.run, "HazirlikYapilacak", yes()) ||
             put(listener.run, "MahsupOlusturulacak", yes()) ||
             talvoren_implement((const char*[]){"OnInfo"}, 1, on_info, NULL, &listener, &sink) ||
             talvoren_subscribe(listener.run, sink);
    if (!failed) {
        /* This run has to fail. If it gave fewer than four messages it would finish with
           TALVOREN_OK, which counts as the failure. */
        if (talvoren_call(listener.run, "Calistir", NULL, 0, NULL) == TALVOREN_OK) failed = 1;
        printf("refused: %s\n", talvoren_last_error());
        /* From here no message stops a run: heard is already past 0 and only grows. */
        listener.stop_at = 0;
        /* The books are printed once after the stopped run and once after two full runs, so the
           output shows what the stopped run left and whether the repeated run added rows to the
           month. */
        failed = failed || print_books(records.as.object) || talvoren_call(listener.run, "Calistir", NULL, 0, NULL) ||
                 talvoren_call(listener.run, "Calistir", NULL, 0, NULL) || print_books(records.as.object);
    }
    if (failed) fprintf(stderr, "%s\n", talvoren_last_error());

    talvoren_release(sink);
    talvoren_clear(&records);
    talvoren_clear(&run);
    talvoren_clear(&company);
    talvoren_release(kernel);
    return failed;
}
