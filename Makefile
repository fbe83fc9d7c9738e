# Two entry points for a fresh machine: `make run` and `make test`.
BUILD_RELEASE ?= build/release
BUILD_TEST    ?= build/test
BUILD_RELTEST ?= build/reltest
BUILD_FUZZ    ?= build/fuzz
FUZZ_SECONDS  ?= 60
JOBS          ?= $(shell nproc)
GEN            = -G Ninja

.PHONY: run test test-release bench fuzz deps build-release build-test build-reltest build-fuzz clean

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

bench: build-release
	@bash scripts/bench.sh $(BUILD_RELEASE)

clean:
	rm -rf build
