# The two set-up commands: `make demo` and `make test`. See README.md.

JOBS ?= $(shell nproc)
TEST_BUILD := build/test
RELEASE_BUILD := build/release

.PHONY: all deps test demo bench clean

all: $(RELEASE_BUILD)/firedesk

deps:
	@scripts/install-deps.sh

# The test build runs under AddressSanitizer and UndefinedBehaviorSanitizer.
test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DFIREDESK_SANITIZE=ON > /dev/null
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

$(RELEASE_BUILD)/firedesk: deps
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release > /dev/null
	cmake --build $(RELEASE_BUILD) -j $(JOBS)

# Builds, makes the demo data directory demo/ when there is none, and starts
# the suite in it.
demo: $(RELEASE_BUILD)/firedesk
	scripts/make-demo.sh $(RELEASE_BUILD)/firedesk demo
	cd demo && ../$(RELEASE_BUILD)/firedesk

# Benchmarks, from the optimised build.
bench: $(RELEASE_BUILD)/firedesk
	bench/run.sh $(RELEASE_BUILD)

clean:
	rm -rf build
