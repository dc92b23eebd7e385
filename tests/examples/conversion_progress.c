/* A C client hears each progress text of a conversion run, and ends the run by failing in its handler.
 *
 * usage: conversion_progress USER, with TALVOREN_PASSWORD
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <talvoren.h>

/* The value points at the caller's characters without copying them, so they must outlive it. The
   pointer must not be null, because strlen reads it. */
static talvoren_value text(const char* value) {
    return (talvoren_value){.type = TALVOREN_TEXT, .as.text = {value, strlen(value)}};
}

static talvoren_value number(int value) {
    return (talvoren_value){.type = TALVOREN_INT32, .as.integer = value};
}

static talvoren_value day(double days) {
    return (talvoren_value){.type = TALVOREN_DATE, .as.real = days};
}

/* Context of the handler. The run is borrowed from `run` in main, and stopping goes from 0 to 1
   between the two runs. */
struct listener {
    talvoren_object run;
    int stopping;
};

static talvoren_result on_info(void* context, const char* member, int32_t access, talvoren_value* arguments,
                               size_t count, talvoren_value* result) {
    (void)member, (void)access, (void)arguments, (void)count, (void)result;
    struct listener* listener = context;
    talvoren_value message = {0};
    /* A nonzero result means failure here and in the chains of main. The handler ignores its
       arguments and reads the text from the run itself. */
    if (talvoren_get(listener->run, "Message", &message)) return talvoren_fail(TALVOREN_ABORTED, "No message");
    printf("info: %s\n", message.as.text.data);
    talvoren_clear(&message);
    return listener->stopping ? talvoren_fail(TALVOREN_ABORTED, "Stopped by the client") : TALVOREN_OK;
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const talvoren_value login[] = {
        number(0), text("DEMO"), text("sa"), text(""), text(argv[1]), text(getenv("TALVOREN_PASSWORD")), number(0)};
    talvoren_object kernel = 0, sink = 0;
    talvoren_value company = {0}, run = {0};
    int32_t kind = 0;
    struct listener listener = {0};
    const talvoren_value march[] = {day(46082)}; /* 2026-03-01 */

    /* The chain ends at the first nonzero result, so no later call works on an object that was not
       created. */
    int failed = talvoren_create("TalvorenX.Kernel", &kernel) ||
                 talvoren_call(kernel, "yeniSirket", login, 7, &company) ||
                 talvoren_constant("mtStokDovEnfCevir", &kind);
    const talvoren_value arguments[] = {company, number(kind)};
    failed = failed || talvoren_call(kernel, "yeniMaliyet", arguments, 2, &run);
    /* Set before the subscription, because on_info reads Message through it. After an earlier
       failure it stays 0 and the next chain makes no call. */
    listener.run = run.as.object;
    failed = failed || talvoren_put(listener.run, "Tarih1", march, 1) ||
             talvoren_put(listener.run, "Tarih2", march, 1) ||
             talvoren_implement((const char*[]){"OnInfo"}, 1, on_info, NULL, &listener, &sink) ||
             talvoren_subscribe(listener.run, sink) || talvoren_call(listener.run, "Calistir", NULL, 0, NULL);
    if (!failed) {
        listener.stopping = 1;
        /* The second run is meant to be refused by the handler at its first message, so a success
           counts as the failure. */
        if (talvoren_call(listener.run, "Calistir", NULL, 0, NULL) == TALVOREN_OK) failed = 1;
        printf("refused: %s\n", talvoren_last_error());
    }
    if (failed) fprintf(stderr, "%s\n", talvoren_last_error());

    talvoren_release(sink);
    talvoren_clear(&run);
    talvoren_clear(&company);
    talvoren_release(kernel);
    return failed;
}
