# A thin front for CMake's presets. Each target first installs the packages it lacks.

PREFIX ?= /usr/local
# How many files make tidy checks side by side; left empty, one for each processor. The builds take theirs from
# CMAKE_BUILD_PARALLEL_LEVEL.
JOBS ?=
SOURCES = $(shell find $(wildcard src include tests bench examples) -name '*.[ch]pp' -o -name '*.[ch]')

# $(call build,PRESET,PACKAGE GROUPS)
define build
	@scripts/install-packages build $(2)
	@cmake --preset $(1) --log-level=WARNING >/dev/null
	@cmake --build --preset $(1)
endef

.PHONY: all demo test-server screenshots test soak test-threads bench fuzz lint format tidy reference install check-packages clean

all:
	$(call build,release)

demo: all
	@scripts/demo

# The demo and the scenario stories that end on the books, on a test server that speaks T-SQL and SQL Server's
# protocol, built once from the source archives in SERVER_SOURCES (make test-server SERVER_SOURCES=FOLDER), and their
# books compared with the embedded runs'. Of the test build only the stories' program is made.
test-server: all
	@scripts/install-packages build test server
	@cmake --preset test --log-level=WARNING >/dev/null
	@cmake --build --preset test --target scenarios_tests
	@scripts/test-server check $(SERVER_SOURCES)

screenshots: all
	@scripts/install-packages screenshots
	@scripts/screenshots build/bin/talvoren build/screenshots build/test/bin/form_viewer

test:
	$(call build,test,test)
	@ctest --preset test --parallel $$(nproc)

soak:
	$(call build,test,test)
	@ctest --preset soak --parallel $$(nproc)

test-threads:
	$(call build,threads,test)
	@ctest --preset threads --parallel $$(nproc)

bench:
	$(call build,bench,bench)
	@# Every benchmark runs, so that one that misses its bound hides no other's figures; the summary lists them all.
	@summary=build/bench/summary.txt; rm -f $$summary; failed=0; \
	for benchmark in build/bench/bin/*_bench; do \
	    TALVOREN_BENCH_SUMMARY=$$summary $$benchmark || { failed=1; echo "MISSED $$(basename $$benchmark)" >>$$summary; }; \
	done; \
	echo; echo "Every figure against its bound:"; cat $$summary; exit $$failed

fuzz:
	$(call build,fuzz,clang)

lint:
	@scripts/install-packages lint
	@clang-format-19 --dry-run --Werror $(SOURCES)
	@scripts/check-floors

format:
	@scripts/install-packages lint
	@clang-format-19 -i $(SOURCES)

tidy: fuzz
	@run-clang-tidy-19 -quiet $(if $(JOBS),-j $(JOBS)) -p build/fuzz '$(CURDIR)/src/'

reference: all
	@scripts/reference build/bin/talvoren >docs/reference.md

install: all
	@cmake --install build/release --prefix $(PREFIX)

# Builds in a new minimal Debian 12 root, as root; it downloads a whole system.
check-packages:
	@scripts/install-packages check
	@scripts/check-packages

clean:
	rm -rf build
