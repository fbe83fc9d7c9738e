# Two entry points for a fresh machine: `make run` and `make test`.
BUILD_RELEASE ?= build/release
BUILD_TEST    ?= build/test
BUILD_RELTEST ?= build/reltest
BUILD_FUZZ    ?= build/fuzz
FUZZ_SECONDS  ?= 60
JOBS          ?= $(shell nproc)
GEN            = -G Ninja

.PHONY: run test test-release bench fuzz services deps build-release build-test build-reltest build-fuzz package balance clean

deps:
	@bash scripts/install-deps.sh

build-release: deps
	@cmake -S . -B $(BUILD_RELEASE) $(GEN) -DCMAKE_BUILD_TYPE=Release -DRUSHLANE_TESTS=OFF -DRUSHLANE_BENCH=ON -DRUSHLANE_STRICT=ON >/dev/null
	@cmake --build $(BUILD_RELEASE) -j $(JOBS)

run: build-release
	$(BUILD_RELEASE)/app/rushlane $(ARGS)

build-test: deps
	@cmake -S . -B $(BUILD_TEST) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DRUSHLANE_SANITIZE=ON -DRUSHLANE_BENCH=OFF -DRUSHLANE_STRICT=ON >/dev/null
	@cmake --build $(BUILD_TEST) -j $(JOBS)

test: build-test
	@cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS)

# The same tests built as `make run` builds (Release): the optimiser may read code
# differently from the sanitizer build.
build-reltest: deps
	@cmake -S . -B $(BUILD_RELTEST) $(GEN) -DCMAKE_BUILD_TYPE=Release -DRUSHLANE_TESTS=ON -DRUSHLANE_BENCH=ON -DRUSHLANE_STRICT=ON >/dev/null
	@cmake --build $(BUILD_RELTEST) -j $(JOBS)

test-release: build-reltest
	@cd $(BUILD_RELTEST) && ctest --output-on-failure -j $(JOBS)

# The fuzz targets: a clang build with libFuzzer and AddressSanitizer, each target run for
# FUZZ_SECONDS over its seed corpus.
build-fuzz: deps
	@cmake -S . -B $(BUILD_FUZZ) $(GEN) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=Debug -DRUSHLANE_FUZZ=ON -DRUSHLANE_TESTS=OFF -DRUSHLANE_BENCH=OFF \
	  -DRUSHLANE_STRICT=ON >/dev/null
	@cmake --build $(BUILD_FUZZ) -j $(JOBS) --target rushlane_fuzz_all

fuzz: build-fuzz
	@bash scripts/fuzz.sh $(BUILD_FUZZ) $(FUZZ_SECONDS)

# The studio's online services on this machine, in the foreground (PORT=N for a fixed port).
services: deps
	@cmake -S . -B $(BUILD_RELEASE) $(GEN) -DCMAKE_BUILD_TYPE=Release -DRUSHLANE_TESTS=OFF -DRUSHLANE_BENCH=ON -DRUSHLANE_STRICT=ON >/dev/null
	@cmake --build $(BUILD_RELEASE) -j $(JOBS) --target rushlane-services
	$(BUILD_RELEASE)/tools/services/rushlane-services --port $(or $(PORT),0) $(ARGS)

bench: build-release
	@bash scripts/bench.sh $(BUILD_RELEASE)

# A Debian package of the Release build (build/release/rushlane_<version>_<arch>.deb).
package: build-release
	@cd $(BUILD_RELEASE) && cpack -G DEB >/dev/null && ls -1 $$PWD/rushlane_*.deb

# A small balance sweep (every car, two maps, every mode, one seed, a minute each) and its
# report in build/balance; scripts/balance.sh runs larger ones.
balance: build-release
	@bash scripts/balance.sh --seeds 1 --seconds 60 --maps "0 1" --out build/balance

clean:
	rm -rf build
